#pragma once

#include <functional>

#include "core/app/Outcome.h"

class QWidget;

namespace zicalc {

// Applies an action's outcome to the controls below `root`, each found by its objectName: the
// `before` updates, then `render` (a window with a model draws its view whole here), then the
// message (the warning box, the titled box or the yes/no confirmation, modal), then the `after`
// updates (after a confirmation only on "yes"), then the focus.
//
// Everything is checked first. A name that matches no control, or more than one, or a control
// that cannot show what the update asks for, is reported with qCritical and nothing at all is
// applied (no update, no message); the call then returns false. It also returns false when the
// player answered a confirmation with "no", true otherwise. Supported: texts of line edits,
// labels, buttons and drop-down lists (one of the list's items); text colours of line edits,
// labels and buttons; the check state of checkable buttons; the items of drop-down lists; the
// visibility, enabled state and tooltip of any control.
bool ApplyOutcome(const Outcome& outcome, QWidget* root, const std::function<void()>& render = {});

}  // namespace zicalc
