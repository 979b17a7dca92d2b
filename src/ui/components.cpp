/*
 * Enters the component classes of the view and dialog framework in the given registry, each under
 * its class name: the managers, the views, the common dialogs, and the widgets, effects and
 * tutorial parts.
 */
#include "ui/components.h"

#include "ui/dialog_manager.h"
#include "ui/dialogs/exit_game_dialog.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/dialogs/message_shop_view_dialog.h"
#include "ui/dialogs/message_with_option_dialog.h"
#include "ui/dialogs/yes_no_dialog.h"
#include "ui/effects/fx_claim_star_reward.h"
#include "ui/effects/fx_clamp_item.h"
#include "ui/effects/ui_flash_fx.h"
#include "ui/tutorial/spotlight.h"
#include "ui/tutorial/tutorial_view.h"
#include "ui/tutorial/tutorial_view1.h"
#include "ui/ui_2d_manager.h"
#include "ui/ui_pooling.h"
#include "ui/view_manager.h"
#include "ui/widgets/menu_icon.h"
#include "ui/widgets/tool_tip.h"
#include "ui/widgets/top_ui_menu.h"

namespace ember {

void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Add<ViewManager>("ViewManager");
  registry.Add<DialogManager>("DialogManager");
  registry.Add<UIPooling>("UIPooling");
  registry.Add<UI2DManager>("UI2DManager");
  registry.Add<View>("View");
  registry.Add<EmptyView>("EmptyView");
  // BaseDialog has no entry of its own: DialogManager asks an instance for its BaseDialog and gets
  // the concrete dialog. Dialogs of other folders are entered elsewhere, as PopupTalent is by
  // RegisterTalentComponents.
  registry.Add<MessageDialog>("MessageDialog");
  registry.Add<MessageWithOptionDialog>("MessageWithOptionDialog");
  registry.Add<YesNoDialog>("YesNoDialog");
  registry.Add<ExitGameDialog>("ExitGameDialog");
  registry.Add<MessageShopViewDialog>("MessageShopViewDialog");
  // DialogManager makes this one from the path ui/Popup/ToolTip and not through the dialog pool,
  // so it has no DialogIndex.
  registry.Add<ToolTip>("ToolTip");
  registry.Add<TopUIMenu>("TopUIMenu");
  registry.Add<MenuIcon>("MenuIcon");
  registry.Add<Fx_ClampItem>("Fx_ClampItem");
  registry.Add<FxClaimStarReward>("FxClaimStarReward");
  registry.Add<UIFlashFX>("UIFlashFX");
  registry.Add<Spotlight>("Spotlight");
  registry.Add<TutorialView>("TutorialView");
  registry.Add<TutorialView1>("TutorialView1");
}

}  // namespace ember
