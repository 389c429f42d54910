/*
 * Builds an Outcome by recording control updates into one of two phases; the switch between them
 * happens the moment a message is set. Every builder goes through At, which keeps one merged entry
 * per control and phase, so repeated calls on a control overwrite only the fields they name. Then
 * folds another outcome that has no message into the current phase. Final overlays the after
 * entries on the before ones to give what a control ends up showing.
 */
#include "core/app/Outcome.h"

#include <stdexcept>
#include <utility>

namespace zicalc {

namespace {

// Only an engaged value replaces what is there; an empty one keeps the earlier value, so later
// updates win field by field.
template <typename T>
void Overlay(std::optional<T>& into, const std::optional<T>& from)
{
    if (from) {
        into = from;
    }
}

void Overlay(ControlUpdate& into, const ControlUpdate& from)
{
    Overlay(into.text, from.text);
    Overlay(into.colour, from.colour);
    Overlay(into.checked, from.checked);
    Overlay(into.visible, from.visible);
    Overlay(into.enabled, from.enabled);
    Overlay(into.toolTip, from.toolTip);
    Overlay(into.items, from.items);
}

}  // namespace

// The phase is after_ once a message is set. An existing entry for the control is reused;
// otherwise a new one is appended, so entries keep the order in which controls were first touched.
ControlUpdate& Outcome::At(std::string_view control)
{
    std::vector<ControlUpdate>& phase = message_ ? after_ : before_;
    for (ControlUpdate& u : phase) {
        if (u.control == control) {
            return u;
        }
    }
    phase.emplace_back().control = control;
    return phase.back();
}

Outcome& Outcome::Text(std::string_view control, std::string text)
{
    At(control).text = std::move(text);
    return *this;
}

Outcome& Outcome::Colour(std::string_view control, Rgb colour)
{
    At(control).colour = colour;
    return *this;
}

Outcome& Outcome::Checked(std::string_view control, bool checked)
{
    At(control).checked = checked;
    return *this;
}

Outcome& Outcome::Visible(std::string_view control, bool visible)
{
    At(control).visible = visible;
    return *this;
}

Outcome& Outcome::Enabled(std::string_view control, bool enabled)
{
    At(control).enabled = enabled;
    return *this;
}

Outcome& Outcome::ToolTip(std::string_view control, std::string toolTip)
{
    At(control).toolTip = std::move(toolTip);
    return *this;
}

Outcome& Outcome::Items(std::string_view control, std::vector<std::string> items)
{
    At(control).items = std::move(items);
    return *this;
}

Outcome& Outcome::SetMessage(Message message)
{
    // A second message of any kind throws std::logic_error; after this call the builders record
    // into after_.
    if (message_) {
        throw std::logic_error("an outcome shows one message at most");
    }
    message_ = std::move(message);
    return *this;
}

Outcome& Outcome::Warn(std::string message)
{
    // Copied before the move on the next line, so warning_ gets the text rather than a moved-from
    // string.
    warning_ = message;
    return SetMessage({Message::Kind::Warning, {}, std::move(message)});
}

Outcome& Outcome::Tell(std::string title, std::string text)
{
    return SetMessage({Message::Kind::Titled, std::move(title), std::move(text)});
}

Outcome& Outcome::Confirm(std::string title, std::string text)
{
    return SetMessage({Message::Kind::Confirmation, std::move(title), std::move(text)});
}

Outcome& Outcome::Focus(std::string_view control)
{
    focus_ = std::string(control);
    return *this;
}

Outcome& Outcome::Then(const Outcome& other)
{
    // With no message, every update of other sits in its before_, so only that list is read. Each
    // update lands in this outcome's current phase, overlaid on any entry already there.
    if (other.message_) {
        throw std::logic_error("only an outcome without a message can be appended");
    }
    for (const ControlUpdate& u : other.before_) {
        Overlay(At(u.control), u);
    }
    return *this;
}

ControlUpdate Outcome::Final(std::string_view control) const
{
    ControlUpdate result;
    result.control = control;
    // Before entries come first, then after ones, so after wins: before text "1" and after text
    // "2" with a colour give text "2" and that colour.
    for (const auto* phase : {&before_, &after_}) {
        for (const ControlUpdate& u : *phase) {
            if (u.control == control) {
                Overlay(result, u);
            }
        }
    }
    return result;
}

}  // namespace zicalc
