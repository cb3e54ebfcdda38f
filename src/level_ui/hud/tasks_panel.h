#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace hearthward {

class ParticleSystem;
class Sprite;
class Text;

/// The HUD's list of what is left to do. A task that is done is ticked, swept by sparks and struck through.
class TasksPanel final : public Component {
public:
    /// The text's parent is the row's object. The sweep is a sibling of the text, which is set flush left.
    struct Row {
        enum class State { Open, Sweeping, Finished };

        Ref<Text> text;
        Ref<Sprite> icon;
        Ref<ParticleSystem> endEffect;
        State state = State::Open;
    };

    static std::string GetStrikethroughText(std::string_view text);

    /// One to a task slot.
    std::vector<Row> rows;

    /// What the rows are written on: entry n - 1 is cut to hold n of them, and its origin is the first row's.
    std::vector<Ref<SceneObject>> boards;

    /// The parent of the rows, and a sibling of the boards.
    Ref<SceneObject> list;

    Color colorSolve;
    Color colorNotSolve;

private:
    void Start() override;
    void UpdateTasks();
    void ShowBoardFor(std::size_t rowCount);
    Routine IE_AnimTaskEnd(std::size_t index);
};

}  // namespace hearthward
