/*
 * Keeps the edition across scenes; an OffStandardEdition that awakes before any BuildType leaves
 * its object on.
 */
#include "data/build_type.h"

#include "engine/scene/scene.h"

namespace hearthward {

void BuildType::Awake() {
    instance = this;
    KeepAcrossScenes(Object());
    if (autoSet) type = BuildTypes::StandardEdition;
}

void OffStandardEdition::Awake() {
    if (!BuildType::IsCollectEdition()) Object().SetActive(false);
}

}  // namespace hearthward
