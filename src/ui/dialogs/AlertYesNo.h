#pragma once

#include "ui/dialogs/TwoButtonAlert.h"

namespace Zeph {

/// The confirmation dialog. Main thread only.
class AlertYesNo : public TwoButtonAlert<AlertYesNo> {};

} // namespace Zeph
