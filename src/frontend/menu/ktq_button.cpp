/*
 * Sets up a button from files the publisher supplies: first the address, then two pictures, each
 * step running only if the one before gave what it needs. Pointer events then pass through
 * FollowPointer to SetButtonState, which redraws. Awake must have found the tappable item before
 * ChangeTexture runs.
 */
#include "frontend/menu/ktq_button.h"

#include <cstddef>
#include <string_view>

#include "data/project_settings.h"
#include "engine/assets/local_file.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/input/tap_item.h"
#include "engine/scene/scene_object.h"
#include "framework/strings.h"
#include "frontend/outside.h"

namespace hearthward {
namespace {

/// The value of the first line of an internet shortcut file that names a URL.
std::string_view ShortcutAddress(std::string_view shortcut) {
    for (const std::string_view line : Split(shortcut, '\n')) {
        // Skips headings such as "[InternetShortcut]". From "URL= abc" the result is "abc"; a
        // matching line without an equals sign is returned whole, and a file without a match gives
        // an empty view.
        if (line.find("URL") == line.npos && line.find("url") == line.npos) continue;
        const std::size_t equals = line.find('=');
        return Trim(equals == line.npos ? line : line.substr(equals + 1));
    }
    return {};
}

}  // namespace

void KTQbutton::SetButtonState(eKTQButtonState state) {
    buttonState = state;
    ChangeTexture();
}

void KTQbutton::Awake() {
    uiItem = Object().Get<TapItem>();
    uiItem->event_hoverOver.Add(Bind(this, &KTQbutton::HandleOnHoverOver));
    uiItem->event_hoverOut.Add(Bind(this, &KTQbutton::HandleOnHoverOut));
    uiItem->event_down.Add(Bind(this, &KTQbutton::HandleOnDown));
    uiItem->event_up.Add(Bind(this, &KTQbutton::HandleOnUp));
    uiItem->event_release.Add(Bind(this, &KTQbutton::HandleOnUp));
    uiItem->event_click.Add(Bind(this, &KTQbutton::HandleOnClick));
}

Routine KTQbutton::Load() {
    LogDebug("Publisher link: {}", ProjectSettings::I().isKTQ_build);
    if (ProjectSettings::I().isKTQ_build) co_await LoadWebsiteUrl();
    if (IsWebAddress(website_url)) co_await LoadTextures();
    // Both pictures are needed, as ChangeTexture switches between them. Drawing now also applies a
    // state that was set while they were loading.
    if (normalState && activeState) {
        ChangeTexture();
    } else {
        Object().SetActive(false);
    }
}

Routine KTQbutton::LoadWebsiteUrl() {
    LocalFile file(PublisherFileAddress("fsdata/website.url"));
    co_await file.Request();
    // ShortcutAddress returns a view into the file's contents; the string keeps its own copy,
    // which outlives the local file.
    if (file.Contents()) website_url = ShortcutAddress(*file.Contents());
}

Routine KTQbutton::LoadTextures() {
    LocalFile normal(PublisherFileAddress("fsdata/logo_na.png"));
    LocalFile active(PublisherFileAddress("fsdata/logo_a.png"));
    co_await normal.Request();
    co_await active.Request();
    normalState = normal.AsPicture();
    activeState = active.AsPicture();
}

void KTQbutton::ChangeTexture() {
    // Only hovering uses the active picture; pressed and disabled both show the normal one.
    picture->SetFrame(buttonState == eKTQButtonState::kHoverOver ? activeState : normalState);
    uiItem->SetEnabled(buttonState != eKTQButtonState::kDisabled);
}

void KTQbutton::HandleOnClick() {
    FollowPointer(eKTQButtonState::kNormal);
    OpenWebAddress(website_url);
}

void KTQbutton::FollowPointer(eKTQButtonState state) {
    // Pointer events cannot end the disabled state; that takes a direct call to SetButtonState.
    if (buttonState != eKTQButtonState::kDisabled) SetButtonState(state);
}

}  // namespace hearthward
