/*
 * On X11 through xcb, copies a finished frame into a server pixmap and makes it the window's
 * background; dropBackground removes it later. When the program is not on X11, connection() is
 * null and both functions do nothing. The intended order is to call showAsBackground after the
 * native window is created and before it is mapped. dropBackground belongs after the first paint.
 */
#include "FirstFrame.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef ZANDOR_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdint>
#include <memory>
#endif

namespace zandor {

#ifdef ZANDOR_HAVE_XCB
namespace {
xcb_connection_t* connection()
{
    // Null when the platform is not X11.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}
} // namespace
#endif

void FirstFrame::showAsBackground(QWidget& window, const QImage& frame)
{
#ifdef ZANDOR_HAVE_XCB
    xcb_connection_t* c = connection();
    // Only RGB32 frames are used; anything else is left alone.
    if (!c || frame.format() != QImage::Format_RGB32 || frame.isNull())
        return;
    const auto w = xcb_window_t(window.winId());
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr), &std::free);
    // 32-bit pixels of a 24-bit window, in the machine's own order, as Qt paints them.
    if (!g || g->depth != 24 || g->width != frame.width() || g->height != frame.height() ||
        std::uint64_t(frame.sizeInBytes()) + 64 > std::uint64_t(xcb_get_maximum_request_length(c)) * 4)
        return;
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, g->depth, pixmap, w, g->width, g->height);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    // Uploads the whole frame at (0, 0) in one request.
    xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, g->width, g->height, 0, 0, 0, g->depth,
                  std::uint32_t(frame.sizeInBytes()), frame.constBits());
    const std::uint32_t background = pixmap;
    xcb_change_window_attributes(c, w, XCB_CW_BACK_PIXMAP, &background);
    xcb_free_gc(c, gc);
    xcb_free_pixmap(c, pixmap); // the window holds it while it is its background
    // Sends the requests now rather than at the next flush.
    xcb_flush(c);
#else
    (void)window;
    (void)frame;
#endif
}

void FirstFrame::dropBackground(QWidget& window)
{
#ifdef ZANDOR_HAVE_XCB
    xcb_connection_t* c = connection();
    // A window without a native handle is skipped, because winId() would create one.
    if (!c || !window.testAttribute(Qt::WA_WState_Created))
        return;
    const std::uint32_t none = XCB_BACK_PIXMAP_NONE;
    xcb_change_window_attributes(c, xcb_window_t(window.winId()), XCB_CW_BACK_PIXMAP, &none);
    xcb_flush(c);
#else
    (void)window;
#endif
}

} // namespace zandor
