// Layout files: the key layout of a keyboard, its on-board key layout and the
// button and light layout of a mouse, read from any text.
//
// Input: one byte choosing the reader (0 key layout, 1 mouse buttons, 2 mouse
// lights, 3 on-board key layout), then the file's text.
#include "DMouseLightPage.h"
#include "DMousePage.h"
#include "DOnboardPage.h"
#include "FuzzSupport.h"
#include "keyboardPage.h"

#include <QByteArray>
#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray text(reinterpret_cast<const char *>(data + 1), int(size - 1));
    switch (data[0] % 4) {
    case 0: {
        keyboardPage page;
        page.parseKeyboardInfo(text.constData());
        break;
    }
    case 1: {
        DMousePage page(QStringLiteral("MSD001"));
        page.parseMouseInfo(text);
        break;
    }
    case 2: {
        DMouseLightPage page(QStringLiteral("MSD001"));
        page.parseLedInfo(text);
        break;
    }
    default: {
        DOnboardPage page;
        page.parseKeyboardInfo(text.constData());
        break;
    }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
