// Content may give its objects only the tags and layers that the game knows, so that a slip is refused at load.

#include "app/ids/ValueContainers.h"
#include "sdk/Prelude.h"

namespace app {

RUN_AT_START(DeclareTags({TagName::TileMap, TagName::HitBox}));

RUN_AT_START(DeclareLayers({LayerName::Hero, LayerName::Monster, LayerName::Building, LayerName::Attack,
                            LayerName::Interactable, LayerName::Interactor, LayerName::Solid, LayerName::Feet,
                            LayerName::Map, LayerName::Collector, LayerName::Drop}));

}  // namespace app
