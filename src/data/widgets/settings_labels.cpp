/*
 * Both labels are filled once, on `Start`, from the launch settings and the platform's info.
 */
#include "data/widgets/settings_labels.h"

#include "data/project_settings.h"
#include "engine/drawing/text.h"
#include "engine/engine.h"
#include "platform/platform.h"

namespace hearthward {

void CopyrightText::Start() {
    if (!copyrightText) copyrightText = Object().Get<Text>();
    if (copyrightText) copyrightText->SetText(ProjectSettings::I().copyright);
}

void VersionText::Start() {
    // When a later scene brings its own copy, that copy's object goes and the one kept from before
    // stays.
    if (instance) {
        Destroy(Object());
    } else if (ProjectSettings::I().showVersion) {
        instance = this;
        if (auto* text = Object().GetInChildren<Text>()) text->SetText(GetPlatform().Info().version);
        KeepAcrossScenes(Object());
    }
}

}  // namespace hearthward
