#pragma once

#include "ui/dialogs/AlertYesNo.h"

namespace Zeph {

/// The confirmation dialog on the template that shows failures. Main thread only.
class AlertError final : public AlertYesNo {};

} // namespace Zeph
