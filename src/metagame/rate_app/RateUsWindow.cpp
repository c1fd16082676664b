/*
 * Turns the two buttons of the rating prompt into actions when the window opens: one sends the
 * rating request and then closes, the other only closes.
 */
#include "app/rate_app/RateThisAppService.h"
#include "app/ui/ButtonController.h"
#include "metagame/windows/BaseWindow.h"

namespace metagame {

/// Asks for a rating, and closes whatever the answer.
class RateUsWindow final : public BaseWindow {
  WindowID WindowId() const override { return WindowID::RateUsWindow; }

  void OnOpen(const IWindowData&) override {
    rateUsButton->SetOnClick({this, &RateUsWindow::RequestRateUs});
    laterButton->SetOnClick(&WindowExtensions::Close);
  }

  // Closes right after the request, with no result looked at.
  void RequestRateUs() {
    RateThisAppExtension::RequestRating();
    CloseCurrentWindow();
  }

  Ref<ButtonController> rateUsButton;
  Ref<ButtonController> laterButton;

  FIELDS_WITH(BaseWindow, Required(rateUsButton), Required(laterButton))
};

REGISTER_TYPE(RateUsWindow);

}  // namespace metagame
