#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/Rgb.h"

namespace zicalc {

// What one control is to show after an action, named by its objectName ("Text1(2)", "Label24").
// An empty optional keeps what the control has.
struct ControlUpdate final {
    std::string control;
    std::optional<std::string> text;  // field text, label or button caption, a list's chosen item
    std::optional<Rgb> colour;        // text colour
    std::optional<bool> checked;      // check box or option button
    std::optional<bool> visible;
    std::optional<bool> enabled;
    std::optional<std::string> toolTip;
    std::optional<std::vector<std::string>> items;  // a drop-down list's whole contents, set before its text
};

// The one blocking box an action may show: the warning box (Form9), a box with a title and one
// "确定", or a yes/no confirmation.
struct Message final {
    enum class Kind { Warning, Titled, Confirmation };
    Kind kind = Kind::Warning;
    std::string title;  // Titled and Confirmation only
    std::string text;
    friend bool operator==(const Message&, const Message&) = default;
};

// The whole decision of one user action, the same for every window: the updates of its controls,
// the message if any (exact text), and where the focus goes. They are applied in this order,
// always:
//
//   1. before()  — the updates made before the message is shown,
//   2. message() — the modal box; the user reads it over the `before` state,
//   3. after()   — the updates made once the box is closed; after a confirmation only when the
//                  player said yes (a "no" keeps the `before` state),
//   4. focus()   — the control that gets the keyboard focus, if any.
//
// The builders record into before() until a message is set and into after() from then on, so a
// handler written in the order of its steps records that order. A message that leaves the result
// fields as they are simply has no updates. A window with a model renders its view whole between
// the updates and the message (see the kit's ApplyOutcome).
class Outcome final {
public:
    Outcome& Text(std::string_view control, std::string text);
    Outcome& Colour(std::string_view control, Rgb colour);
    Outcome& Checked(std::string_view control, bool checked);
    Outcome& Visible(std::string_view control, bool visible);
    Outcome& Enabled(std::string_view control, bool enabled);
    Outcome& ToolTip(std::string_view control, std::string toolTip);
    Outcome& Items(std::string_view control, std::vector<std::string> items);

    // Shows `message` in the warning box after the updates recorded so far. An outcome has at
    // most one message of any kind.
    Outcome& Warn(std::string message);
    // A box titled `title` with `text` and one "确定".
    Outcome& Tell(std::string title, std::string text);
    // A yes/no question; the `after` updates stand for what a "yes" does.
    Outcome& Confirm(std::string title, std::string text);
    // The control that gets the focus once everything else is applied.
    Outcome& Focus(std::string_view control);

    // Records every update of `other` (which has no warning of its own) in the current phase.
    Outcome& Then(const Outcome& other);

    const std::vector<ControlUpdate>& before() const { return before_; }
    const std::optional<Message>& message() const { return message_; }
    // The warning box's text, when the message is a warning.
    const std::optional<std::string>& warning() const { return warning_; }
    const std::vector<ControlUpdate>& after() const { return after_; }
    const std::optional<std::string>& focus() const { return focus_; }

    // What `control` holds once everything is applied: the `after` values over the `before` ones
    // (all empty for a control the outcome leaves alone).
    ControlUpdate Final(std::string_view control) const;

    // Whether the outcome changes anything at all.
    bool HasUpdates() const { return !before_.empty() || !after_.empty(); }

private:
    ControlUpdate& At(std::string_view control);

    Outcome& SetMessage(Message message);

    std::vector<ControlUpdate> before_;
    std::optional<Message> message_;
    std::optional<std::string> warning_;
    std::vector<ControlUpdate> after_;
    std::optional<std::string> focus_;
};

}  // namespace zicalc
