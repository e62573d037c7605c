// SPDX-License-Identifier: MIT
#include "tests/picker/fake_controls.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "picker/errors.h"

namespace tessaline::fake {

// Implements fake controls that log their reads and writes, and the FakePicker that runs
// ChannelSync's handlers on them. A bar or box that really changes stores its new state, logs it
// and calls onChange, which the constructor has bound to run() and so to a handler. Handlers may
// write other controls, so calls nest until a write changes nothing. User actions enter through
// deliver(), which turns an escaping tessaline::Exception into a report.
std::vector<std::string> ControlLog::only(std::string_view prefix) const {
    std::vector<std::string> found;
    // Matching is by prefix, so "position sbRed 12" also finds "position sbRed 128".
    for (const std::string& entry : m_entries)
        if (entry.starts_with(prefix)) found.push_back(entry);
    return found;
}

std::string colorText(TColor color) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(color));
    return text;
}

void FakeScrollBar::setPosition(int position) {
    const int clamped = std::clamp(position, kMin, kMax);
    // The comparison uses the clamped value: a bar at 255 that is written 300 stays silent.
    if (clamped == m_position) return;
    m_position = clamped;
    if (m_log) m_log->add("position " + m_name + " " + std::to_string(clamped));
    if (onChange) onChange();
}

std::string FakeEditBox::valueText() const {
    if (m_log) m_log->add("read " + m_name);
    return m_text;
}

void FakeEditBox::replace(const std::string& text) {
    if (text == m_text) return;
    // The text is stored before onChange runs, so a handler reads the new text, and writing the
    // same text back ends at the check above instead of looping.
    m_text = text;
    if (m_log) m_log->add("text " + m_name + " " + text);
    if (onChange) onChange();
}

void FakeSwatch::setColor(TColor color) {
    m_color = color;
    if (m_log) m_log->add("color " + m_name + " " + colorText(color));
}

void FakeLabel::setCaption(const std::string& caption) {
    m_caption = caption;
    if (m_log) m_log->add("caption " + m_name + " " + caption);
}

FakePicker::FakePicker()
    : red{{"sbRed", &log}, {"txtRed", &log}, {"txtRedCol", &log}},
      green{{"sbGreen", &log}, {"txtGreen", &log}, {"txtGreenCol", &log}},
      blue{{"sbBlue", &log}, {"txtBlue", &log}, {"txtBlueCol", &log}},
      combined("txtRGBCol", &log),
      hexValue("lblHexValue", &log, "#000000"),
      m_sync(controls()) {
    // The handlers are attached last, when all controls and m_sync exist.
    wire(red, "sbRedChange", &ChannelSync::sbRedChange, "txtRedChange", &ChannelSync::txtRedChange);
    wire(green, "sbGreenChange", &ChannelSync::sbGreenChange, "txtGreenChange",
         &ChannelSync::txtGreenChange);
    wire(blue, "sbBlueChange", &ChannelSync::sbBlueChange, "txtBlueChange",
         &ChannelSync::txtBlueChange);
}

void FakePicker::wire(FakeChannel& controls, const char* scrollName, void (ChannelSync::*scroll)(),
                      const char* editName, void (ChannelSync::*editHandler)()) {
    // The lambdas capture `this`, which is one reason the picker can't be copied: a copy's
    // controls would run the original's handlers.
    controls.bar.onChange = [this, scrollName, scroll] { run(scrollName, scroll); };
    controls.value.onChange = [this, editName, editHandler] { run(editName, editHandler); };
}

void FakePicker::run(const char* name, void (ChannelSync::*handler)()) {
    // Recorded before the depth check and the call, so a handler that throws still appears in the
    // record.
    m_handlerCalls.emplace_back(name);
    log.add(std::string("handler ") + name);
    // Not a tessaline::Exception, so deliver() lets it through to fail the test.
    if (m_depth == kDepthLimit) throw std::logic_error("handlers nest without end");
    // The destructor lowers the depth even when the handler throws, so the next action starts from
    // zero again.
    struct Nesting {
        int& depth;
        ~Nesting() { --depth; }
    } nesting{++m_depth};
    m_maxDepth = std::max(m_maxDepth, m_depth);
    (m_sync.*handler)();
}

PickerControls FakePicker::controls() {
    return PickerControls{{red.bar, red.value, red.swatch},
                          {green.bar, green.value, green.swatch},
                          {blue.bar, blue.value, blue.swatch},
                          combined,
                          hexValue};
}

FakeChannel& FakePicker::channel(Channel channel) {
    switch (channel) {
        case Channel::Red:
            return red;
        case Channel::Green:
            return green;
        case Channel::Blue:
            break;
    }
    return blue;
}

void FakePicker::deliver(const std::function<void()>& action) {
    try {
        // What was written before the exception stays: a box keeps the refused text, as nothing is
        // rolled back.
        action();
    } catch (const Exception& error) {
        m_reports.push_back({error.className(), error.message()});
    }
}

void FakePicker::moveBar(Channel which, int position) {
    deliver([&] { channel(which).bar.setPosition(position); });
}

void FakePicker::edit(Channel which, const std::string& text) {
    deliver([&] { channel(which).value.userEdit(text); });
}

// The first key replaces the old text, so "128" is delivered as "1", "12" and "128". Each char is
// one step, so keys should be ASCII. Empty keys deliver nothing.
void FakePicker::typeOver(Channel which, std::string_view keys) {
    std::string text;
    for (char key : keys) {
        text.push_back(key);
        edit(which, text);
    }
}

std::vector<std::string> FakePicker::reportMessages() const {
    std::vector<std::string> messages;
    for (const Report& report : m_reports) messages.push_back(report.message);
    return messages;
}

// m_depth isn't reset because it returns to zero by itself when the handlers end; call this
// between actions, not inside one.
void FakePicker::forget() {
    log.clear();
    m_handlerCalls.clear();
    m_reports.clear();
    m_maxDepth = 0;
}

}  // namespace tessaline::fake
