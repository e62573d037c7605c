// SPDX-License-Identifier: MIT
#include <windows.h>

#include <algorithm>

#include "ui/pick/gdi_screen.h"

namespace tessaline::gdi_screen {

namespace {

// For its lifetime the thread sees the screen in physical pixels: cursor
// places, the virtual screen's metrics and the screen DC are then never
// scaled for a DPI-unaware context.
class PhysicalPixels {
public:
    PhysicalPixels()
        : m_before(SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)) {}
    ~PhysicalPixels() {
        if (m_before != nullptr) SetThreadDpiAwarenessContext(m_before);
    }
    PhysicalPixels(const PhysicalPixels&) = delete;
    PhysicalPixels& operator=(const PhysicalPixels&) = delete;

private:
    DPI_AWARENESS_CONTEXT m_before;
};

QRect virtualScreen() {
    return QRect(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                 GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

// The screen's pixels of `shown` (on the screen) into `image` at `offset`.
bool copyScreen(const QRect& shown, QImage& image, QPoint offset) {
    HDC screen = GetDC(nullptr);
    if (screen == nullptr) return false;
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = shown.width();
    info.bmiHeader.biHeight = -shown.height();  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap =
        memory ? CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
    bool copied = false;
    if (bitmap != nullptr) {
        HGDIOBJ before = SelectObject(memory, bitmap);
        // CAPTUREBLT: layered windows too, which the user sees.
        copied = BitBlt(memory, 0, 0, shown.width(), shown.height(), screen, shown.x(), shown.y(),
                        SRCCOPY | CAPTUREBLT) != 0;
        GdiFlush();
        if (copied) {
            // 32-bit DIB rows are 0x00RRGGBB words, as QImage's RGB32 but
            // for the top byte, which GDI leaves 0.
            const auto* words = static_cast<const quint32*>(bits);
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    image.setPixel(offset.x() + x, offset.y() + y,
                                   0xFF000000u | words[y * shown.width() + x]);
        }
        SelectObject(memory, before);
        DeleteObject(bitmap);
    }
    if (memory != nullptr) DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return copied;
}

}  // namespace

QRect bounds() {
    const PhysicalPixels physical;
    return virtualScreen();
}

QPoint pointer() {
    const PhysicalPixels physical;
    POINT point{};
    GetPhysicalCursorPos(&point);
    return QPoint(point.x, point.y);
}

QPoint movePointerTo(QPoint pixel) {
    const PhysicalPixels physical;
    const QRect screen = virtualScreen();
    const QPoint kept(std::clamp(pixel.x(), screen.left(), screen.right()),
                      std::clamp(pixel.y(), screen.top(), screen.bottom()));
    SetPhysicalCursorPos(kept.x(), kept.y());
    return kept;
}

std::optional<QImage> pixels(const QRect& area) {
    const PhysicalPixels physical;
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    const QRect shown = area.intersected(virtualScreen());
    if (shown.isEmpty()) return image;
    if (!copyScreen(shown, image, shown.topLeft() - area.topLeft())) return std::nullopt;
    return image;
}

}  // namespace tessaline::gdi_screen
