// Pictures and GIFs for the LCD: the dialog's check of a chosen file before
// anything decodes it (readable, of the right kind, of a size it can take).
//
// Input: one byte choosing the check (bit 0: GIF), then the file.
#include <QApplication>
#include <QDialog>
#include <QWidget>

// The check is a private member of the dialog.
#define private public
#include "DLcdScreenAbout.h"
#undef private

#include "FuzzSupport.h"

namespace {
DLcdScreenAbout *g_dialog = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::startApplication(argc, argv);
    g_dialog = new DLcdScreenAbout;
    g_dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const bool gif = data[0] & 1;
    const QString path = FuzzSupport::writeFile(gif ? QStringLiteral("image.gif") : QStringLiteral("image.png"),
        data + 1, size - 1);
    g_dialog->acceptImageFile(path, gif);
    return 0;
}
