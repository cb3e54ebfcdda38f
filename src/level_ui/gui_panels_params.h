#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/per_engine.h"

namespace hearthward {

using PanelButtonClick = Callback<>;

/// The mailbox through which any screen hands its texts, already localized, and its answers to the confirm
/// and message windows. What is put in stays until it is overwritten.
struct GUIPanelsParams {
    static GUIPanelsParams& I() { return PerEngine<GUIPanelsParams>(); }

    std::string confirmTitle;
    std::string confirmBody;
    PanelButtonClick OnConfirmYes;
    PanelButtonClick OnConfirmNo;

    std::string messageTitle;
    std::string messageBody;
    PanelButtonClick OnMessageOk;
};

}  // namespace hearthward
