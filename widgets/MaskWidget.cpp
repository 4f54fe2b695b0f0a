/*
 * Dims the screen with a frameless tool window filled with one colour at 0.7 opacity, and shows or
 * hides it from an application-wide event filter. When a widget whose object name is in the dialog
 * list is shown, the mask shows; when one is hidden, the mask hides. The main widget's activation
 * raises the visible mask again, and each show fits the mask to the main widget when one is set.
 */
#include "MaskWidget.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QEvent>

MaskWidget::MaskWidget(QWidget *parent)
    : QWidget(parent)
{
    setWindowOpacity(0.7);
    setAutoFillBackground(true);
    setBgColor(QColor(0, 0, 0, 255));
    setGeometry(QApplication::desktop()->geometry());
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // Installed on the application, the filter sees events of every object, so the dialogs need no
    // link to the mask.
    qApp->installEventFilter(this);
}

void MaskWidget::setMainWidget(QWidget *mainWidget)
{
    if (m_mainWidget != mainWidget)
        m_mainWidget = mainWidget;
}

void MaskWidget::setDialogNames(QStringList dialogNames)
{
    if (m_dialogNames != dialogNames)
        m_dialogNames = dialogNames;
}

void MaskWidget::setBgColor(QColor bgColor)
{
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, bgColor);
    setPalette(pal);
}

void MaskWidget::setOpacity(double opacity) { setWindowOpacity(opacity); }

void MaskWidget::showEvent(QShowEvent *event)
{
    if (m_mainWidget)
        setGeometry(m_mainWidget->geometry());
    QWidget::showEvent(event);
}

bool MaskWidget::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched && watched != this
        && (type == QEvent::Show || type == QEvent::Hide || type == QEvent::WindowActivate)) {
        const QString name = watched->objectName();
        if (type == QEvent::Show && m_dialogNames.contains(name)) {
            show();
            // The mask is activated first and the dialog after it, so the dialog ends up in front
            // of the mask.
            activateWindow();
            if (watched->isWidgetType())
                static_cast<QWidget *>(watched)->activateWindow();
        } else if (type == QEvent::Hide && m_dialogNames.contains(name)) {
            hide();
        } else if (type == QEvent::WindowActivate && m_mainWidget && name == m_mainWidget->objectName()) {
            if (isVisible())
                activateWindow();
        }
    }
    return QWidget::eventFilter(watched, event);
}
