#include "scenes/tutorials/valley_scripts.h"

#include "scenes/tutorials/script.h"
#include "tutorials/levels/level_tutorials.h"

namespace hearthward {
namespace {

using namespace targets;
using Side = TutorialHint::Side;

}  // namespace

void FirstStepsScript(SceneObject& root) {
    using T = Zq2TutorialImplementation01;
    enum { kFood = 101, kRock, kPit, kStone, kQuarry, kBerries, kSecondPit, kThirdPit };
    const auto tryTheWay = [](T* tutorial, TapItem& hint) {
        tutorial->OnFarmOk_Clicked();
        tutorial->ObjButton_Clicked(hint);
    };

    Script<T> script(root);
    script.Say("tutorial_01_welcome").PointAt(Hud("TasksPanel")).HoldClock().Ok();
    script.Say("tutorial_01_food").Tap(Thing(kFood), &T::OnStoneClickNew);
    script.Say("tutorial_01_store").PointAt(Hud("ResourcesPanel")).Ok();
    script.Say("tutorial_01_rock").Tap(Thing(kRock), &T::OnStoneClickNew);
    script.Say("tutorial_01_price").Tap(Thing(kPit), &T::OnTutorialButton_Clicked).EvenIfRefused();
    script.Say("tutorial_01_stone").Tap(Thing(kStone), &T::OnStoneClickNew);
    script.Say("tutorial_01_pit").Tap(Thing(kPit), &T::OnPitClick);
    script.Say("tutorial_01_quarry").Tap(PileOf(kQuarry), &T::OnStoneQuarryClickNew);
    script.Say("tutorial_01_berries").Tap(Thing(kBerries), tryTheWay).EvenIfRefused();
    script.Say("tutorial_01_way").PointAt(Thing(kSecondPit)).PointAt(Thing(kThirdPit)).Ok();
}

}  // namespace hearthward
