#pragma once

#include "framework/singleton.h"

namespace hearthward {

class SplashSequence;

/// Shows the pictures that a publisher has put beside the data folder of a desktop build.
class AdditionalSplashManager final : public zvLocalSingletonBehaviour<AdditionalSplashManager> {
public:
    /// The pictures are over, or there are none.
    bool IsFinished() const { return isFinished; }

    Ref<SplashSequence> sequence;

private:
    void Start() override { StartRoutine(ShowPublisherPictures()); }
    Routine ShowPublisherPictures();

    bool isFinished = false;
};

}  // namespace hearthward
