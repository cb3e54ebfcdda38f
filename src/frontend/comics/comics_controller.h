#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace hearthward {

class Animator;
class Sprite;
class ZqLocalizationItem;

enum class SceneChange { None, SecondaryMap };

/// A comic of pages: each click replaces the picture and its caption, and the last one moves the game on.
class ComicsController final : public Component {
public:
    struct ComicsQuarn {
        std::string comicsImages;  ///< A picture file of the data folder.
        std::string comicsText;    ///< A string id.
    };

    static constexpr auto kIsOpenedBoolName = "IsOpened";

    void OnButtonClick();
    void ChangeComics();
    void ChangeScene() const;

    /// No item answers a tap from one of these until the other.
    static void OpenPanel(Animator& animator);
    static void ClosePanel(Animator& animator);

    std::vector<ComicsQuarn> comicsQuarnArr;
    Ref<Sprite> comicsImage;
    Ref<ZqLocalizationItem> localizationItem;
    SceneChange NextScene = SceneChange::None;
    Event<> m_OnComicsFinished;

private:
    void Start() override;
    void ShowPage();

    std::size_t m_CurrentComics = 0;
};

/// Marks the button that turns a comic's pages.
class ZqComicsButton final : public Component {};

}  // namespace hearthward
