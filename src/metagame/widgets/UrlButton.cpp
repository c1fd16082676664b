#include "app/ui/ButtonController.h"
#include "engine/platform/Addresses.h"
#include "engine/platform/Desktop.h"
#include "engine/ui/Controls.h"

namespace metagame {

/// Opens an address in the system's browser.
class UrlButton final : public ButtonController {
  void OnStart() override { SetOnClick({this, &UrlButton::GotoUrl}); }
  void GotoUrl() { Desktop::OpenUrl(url); }

  engine::WebAddress url;

  FIELDS_WITH(ButtonController, url)
};

REGISTER_TYPE(UrlButton);

}  // namespace metagame
