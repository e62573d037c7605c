// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "picker/channel_sync.h"
#include "picker/controls.h"

namespace tessaline::fake {

// One log for all controls of a window, so a test can check the order of
// reads and writes across controls. Entries read "read txtBlue",
// "text txtRed 128", "position sbRed 128", "color txtRGBCol 0x00000080",
// "caption lblHexValue #800000" and "handler sbRedChange".
class ControlLog {
public:
    void add(std::string entry) { m_entries.push_back(std::move(entry)); }
    const std::vector<std::string>& entries() const { return m_entries; }
    // The entries that begin with `prefix`, in order.
    std::vector<std::string> only(std::string_view prefix) const;
    int count(std::string_view prefix) const { return static_cast<int>(only(prefix).size()); }
    void clear() { m_entries.clear(); }

private:
    std::vector<std::string> m_entries;
};

// A bar with the window's range 0..255: a write clamps, and raises onChange
// once, before it returns, only when the clamped position differs.
class FakeScrollBar : public ScrollBar {
public:
    FakeScrollBar(std::string name, ControlLog* log, int position = 0)
        : m_name(std::move(name)), m_log(log), m_position(position) {}

    static constexpr int kMin = 0;
    static constexpr int kMax = 255;

    int position() const override { return m_position; }
    void setPosition(int position) override;

    std::function<void()> onChange;

private:
    std::string m_name;
    ControlLog* m_log;
    int m_position;
};

// A value box: a write or a user's edit raises onChange once, after the text
// has changed, and only if it did change. Reads are logged to check order.
class FakeEditBox : public EditBox {
public:
    FakeEditBox(std::string name, ControlLog* log, std::string text = "0")
        : m_name(std::move(name)), m_log(log), m_text(std::move(text)) {}

    std::string valueText() const override;
    void setValueText(const std::string& text) override { replace(text); }
    // The user typing, deleting or pasting until the box holds `text`. Seen
    // from the handlers it is the same as a write.
    void userEdit(const std::string& text) { replace(text); }
    // The text without logging a read, for the test's own checks.
    const std::string& shown() const { return m_text; }

    std::function<void()> onChange;

private:
    void replace(const std::string& text);

    std::string m_name;
    ControlLog* m_log;
    std::string m_text;
};

// Records the colour last written and logs every write.
class FakeSwatch : public Swatch {
public:
    FakeSwatch(std::string name, ControlLog* log) : m_name(std::move(name)), m_log(log) {}

    void setColor(TColor color) override;
    TColor color() const { return m_color; }

private:
    std::string m_name;
    ControlLog* m_log;
    TColor m_color = 0;
};

// Records the caption last written and logs every write.
class FakeLabel : public Label {
public:
    FakeLabel(std::string name, ControlLog* log, std::string caption)
        : m_name(std::move(name)), m_log(log), m_caption(std::move(caption)) {}

    void setCaption(const std::string& caption) override;
    const std::string& caption() const { return m_caption; }

private:
    std::string m_name;
    ControlLog* m_log;
    std::string m_caption;
};

struct FakeChannel {
    FakeScrollBar bar;
    FakeEditBox value;
    FakeSwatch swatch;
};

// The picker part of the main window on fake controls, in its start state
// (bars 0, boxes "0", swatches black, "#000000") and wired as the window
// wires it: a bar's change runs its scroll handler, a box's its edit handler.
// Each user action is delivered as one window message: a program failure that
// escapes it is recorded as the error report would show it, and the next
// action goes on.
class FakePicker {
public:
    struct Report {
        std::string className;
        std::string message;
    };

    FakePicker();
    FakePicker(const FakePicker&) = delete;
    FakePicker& operator=(const FakePicker&) = delete;

    FakeChannel& channel(Channel channel);
    // The controls as the handlers see them, for a route that writes them
    // from outside the handlers (a pasted colour).
    PickerControls controls();

    // Runs `action` as one message; a tessaline::Exception escaping it is reported.
    void deliver(const std::function<void()>& action);
    // The user moves the bar (drag, arrow, key): a write of the new position.
    void moveBar(Channel channel, int position);
    // The user leaves the box holding `text` in one action (a paste).
    void edit(Channel channel, const std::string& text);
    // The user types `keys` over the selected whole text, one message per key.
    void typeOver(Channel channel, std::string_view keys);

    // Handlers in the order they were entered, and the deepest nesting seen.
    const std::vector<std::string>& handlerCalls() const { return m_handlerCalls; }
    int maxDepth() const { return m_maxDepth; }
    const std::vector<Report>& reports() const { return m_reports; }
    std::vector<std::string> reportMessages() const;
    // Starts a fresh record: log, handler calls and reports; controls keep their state.
    void forget();

    ControlLog log;
    FakeChannel red;
    FakeChannel green;
    FakeChannel blue;
    FakeSwatch combined;
    FakeLabel hexValue;

private:
    // A handler chain deeper than this is a loop, not the picker's exchange.
    static constexpr int kDepthLimit = 16;

    void wire(FakeChannel& controls, const char* scrollName, void (ChannelSync::*scroll)(),
              const char* editName, void (ChannelSync::*editHandler)());
    void run(const char* name, void (ChannelSync::*handler)());

    ChannelSync m_sync;
    std::vector<std::string> m_handlerCalls;
    std::vector<Report> m_reports;
    int m_depth = 0;
    int m_maxDepth = 0;
};

// "0x00BBGGRR", as the log writes colours.
std::string colorText(TColor color);

}  // namespace tessaline::fake
