#pragma once
// The message box: the page's show_message, imported from the module "torvik". The page
// queues the message and shows it once the running action returns; every handler
// returns right after showing a message, so the user sees what the desktop shows.

#include "model/message.h"

namespace torvik::web {

ShowMessageFn pageMessageBox();

}  // namespace torvik::web
