#pragma once

#include "framework/enumeration.h"

namespace hearthward {

// clang-format off
/// The trophies. The numbers index a profile's trophy array in the save file.
HEARTHWARD_ENUM(AchievementType,
    Sinker = 0, ConnoisseurOfAntiques = 1, Builder = 2, Repeater = 4, TRexBoss = 5, TimeMashine = 6,
    FirstPac = 7, SecondPac = 8, ThirdPac = 9, FourthPac = 10, MusicLover = 11, Pupil = 14,
    TimeMasters = 15, ManOfTheCentury = 16, Expert04 = 17, Wizard = 18, Boatman = 19,
    FathersDaughter = 20, Expert01 = 21, Expert02 = 22, Expert03 = 23, AllTrophies = 24, MAX = 25)
// clang-format on

}  // namespace hearthward
