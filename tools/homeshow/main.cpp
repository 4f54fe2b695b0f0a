// Shows the home page filled with two keyboard records, for screenshots and
// for checking the pop-up bubble under a real X11 window manager.
//
//   tavrin_homeshow                  show the page; prints "ready" once painted
//   tavrin_homeshow --check-bubble   open a QR bubble with a real click, click
//                                    outside it and report whether it closed
//                                    (exit status 0 when it did)
//   --tooltip-bubble                 with --check-bubble: use a plain tool-tip
//                                    window for the bubble, for comparison
#include "ArrowWidget.h"
#include "DDataManager.h"
#include "DHomePage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <dlfcn.h>

namespace {

// memset zeroes the whole struct first, and each strncpy copies at most size-1 bytes, so every
// text field stays zero-terminated even when the source is longer. Only the name and path differ
// between records; vid, pid, manufacturer and product are the same for all of them.
hidStructInfo keyboard(const char *name, const char *path)
{
    hidStructInfo info;
    std::memset(&info, 0, sizeof info);
    info.vid = 0x0C45;
    info.pid = 0x7011;
    std::strncpy(info.hidPath, path, sizeof info.hidPath - 1);
    std::strncpy(info.manufacturer, "Maker", sizeof info.manufacturer - 1);
    std::strncpy(info.product, "Gaming Keyboard", sizeof info.product - 1);
    std::strncpy(info.hidName, name, sizeof info.hidName - 1);
    info.hidType = 0;
    return info;
}

// Real pointer clicks through the X server's test extension, loaded at run
// time so the program needs no X development files.
class XClicker
{
public:
    // If either library fails to load, or any of the five symbols is missing, m_display stays null
    // and isValid reports false, and no X call is made. XOpenDisplay with a null name uses the
    // DISPLAY environment variable.
    XClicker()
    {
        m_x11 = dlopen("libX11.so.6", RTLD_NOW);
        m_xtst = dlopen("libXtst.so.6", RTLD_NOW);
        if (!m_x11 || !m_xtst)
            return;
        m_open = reinterpret_cast<OpenFn>(dlsym(m_x11, "XOpenDisplay"));
        m_close = reinterpret_cast<CloseFn>(dlsym(m_x11, "XCloseDisplay"));
        m_flush = reinterpret_cast<FlushFn>(dlsym(m_x11, "XFlush"));
        m_motion = reinterpret_cast<MotionFn>(dlsym(m_xtst, "XTestFakeMotionEvent"));
        m_button = reinterpret_cast<ButtonFn>(dlsym(m_xtst, "XTestFakeButtonEvent"));
        if (m_open && m_close && m_flush && m_motion && m_button)
            m_display = m_open(nullptr);
    }
    ~XClicker()
    {
        // The display is closed before the libraries are unloaded, because m_close lives in
        // libX11.
        if (m_display)
            m_close(m_display);
        if (m_xtst)
            dlclose(m_xtst);
        if (m_x11)
            dlclose(m_x11);
    }
    bool isValid() const { return m_display; }
    // Moves the pointer to the global position on the current screen (-1), then presses and
    // releases button 1 with no delay; the flush sends the queued requests to the server at once.
    // Call this only when isValid is true, since the function pointers are null otherwise.
    void click(QPoint global)
    {
        m_motion(m_display, -1, global.x(), global.y(), 0);
        m_button(m_display, 1, 1, 0);
        m_button(m_display, 1, 0, 0);
        m_flush(m_display);
    }

private:
    using OpenFn = void *(*)(const char *);
    using CloseFn = int (*)(void *);
    using FlushFn = int (*)(void *);
    using MotionFn = int (*)(void *, int, int, int, unsigned long);
    using ButtonFn = int (*)(void *, unsigned int, int, unsigned long);
    void *m_x11 = nullptr;
    void *m_xtst = nullptr;
    void *m_display = nullptr;
    OpenFn m_open = nullptr;
    CloseFn m_close = nullptr;
    FlushFn m_flush = nullptr;
    MotionFn m_motion = nullptr;
    ButtonFn m_button = nullptr;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Both flags are looked for anywhere in the arguments. --tooltip-bubble is used only on the
    // check path, so on its own it changes nothing.
    const bool checkBubble = args.contains(QStringLiteral("--check-bubble"));
    const bool tooltipBubble = args.contains(QStringLiteral("--tooltip-bubble"));

    DDataManager *data = DDataManager::instance();
    // Display names as the device-model list gives them.
    data->m_productNameMap.insert(QStringLiteral("KBD101RGB"), QString());
    data->m_likeNameMap.insert(QStringLiteral("KBD101RGB"), QStringLiteral("KBD008RGB"));
    data->m_productNameMap.insert(QStringLiteral("KBD155BTRGB"), QString());
    data->m_likeNameMap.insert(QStringLiteral("KBD155BTRGB"), QStringLiteral("KBD010"));

    QWidget window;
    window.setObjectName(QStringLiteral("homeShowWindow"));
    window.setWindowTitle(QStringLiteral("Home page"));
    window.setStyleSheet(
        QStringLiteral("QWidget#homeShowWindow{background-color: rgb(%1);}").arg(data->m_themeColor.MainWidgetBgColor));
    auto *layout = new QHBoxLayout(&window);
    layout->setContentsMargins(9, 0, 9, 6);
    auto *page = new DHomePage(&window);
    layout->addWidget(page);
    page->changeAppTheme();
    page->updateDeviceView({ keyboard("KBD101RGB", "/dev/hidraw1@2"), keyboard("KBD155BTRGB", "/dev/hidraw2@2") });
    QObject::connect(
        page, &DHomePage::sigHomePage, [](const QString &path) { std::printf("clicked %s\n", qPrintable(path)); });

    auto *linkButton = page->findChild<QPushButton *>(QStringLiteral("pushButton_WeChatPublic"));
    // Shown only when checking the bubble, before the window appears, so the link button can
    // receive a real click.
    if (checkBubble)
        page->findChild<QWidget *>(QStringLiteral("frame_Link"))->show();

    // A fixed size and position keep the outside click at page point (150, 300) in a predictable
    // place on screen.
    window.resize(1218, 795);
    window.move(20, 20);
    window.show();

    if (!checkBubble) {
        // A fixed 1.5-second delay stands in for waiting until the page has painted. The flush
        // makes "ready" visible at once to a reader on a pipe, where stdout would otherwise be
        // buffered.
        QTimer::singleShot(1500, [] {
            std::printf("ready\n");
            std::fflush(stdout);
        });
        return app.exec();
    }

    // Static so the inner lambdas, which capture only app, result, page and bubble, can still call
    // it: a variable with static storage needs no capture. It also stays alive after main returns.
    static XClicker clicker;
    if (!clicker.isValid()) {
        std::fprintf(stderr, "no X display with the test extension\n");
        return 2;
    }
    // Stays 1 unless the bubble both opened and then closed, so every other path exits with status
    // 1.
    int result = 1;
    // Timeline: at 1.5 s, click the centre of the link button. 0.8 s later, fetch the bubble. 0.8
    // s after that, check that it is visible and click outside. 0.8 s later still, check that it
    // is hidden.
    QTimer::singleShot(1500, [&] {
        clicker.click(linkButton->mapToGlobal(linkButton->rect().center()));
        QTimer::singleShot(800, [&] {
            ArrowWidget *bubble = page->qrCodeBubble();
            if (bubble && tooltipBubble) {
                // setWindowFlags hides a visible widget, so the bubble is shown and activated
                // again afterwards.
                bubble->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
                bubble->show();
                bubble->activateWindow();
            }
            QTimer::singleShot(800, [&app, &result, page, bubble] {
                const bool opened = bubble && bubble->isVisible();
                std::printf("bubble opened by a click: %s\n", opened ? "yes" : "no");
                // If the bubble is missing or hidden, stop here with result still 1 and skip the
                // outside click.
                if (!opened) {
                    app.exit();
                    return;
                }
                clicker.click(page->mapToGlobal(QPoint(150, 300)));
                QTimer::singleShot(800, [&app, &result, bubble] {
                    const bool closed = !bubble->isVisible();
                    std::printf("bubble closed by a click outside: %s\n", closed ? "yes" : "no");
                    std::fflush(stdout);
                    result = closed ? 0 : 1;
                    app.exit();
                });
            });
        });
    });
    app.exec();
    return result;
}
