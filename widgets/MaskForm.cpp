/*
 * Covers the main window with a coloured, semi-transparent tool window that shows and hides
 * together with one watched dialog, through an event filter on that dialog.
 */
#include "MaskForm.h"

#include <QApplication>
#include <QEvent>

MaskForm::MaskForm(QWidget *parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    setMaskColor(QColor(245, 125, 0, 255), 0.6f);
    // The window active at construction, which may be null, is the default to cover.
    m_mainWidget = QApplication::activeWindow();
}

void MaskForm::setMaskColor(QColor color, float opacity)
{
    if (!color.isValid())
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, color);
    setPalette(pal);
    setWindowOpacity(opacity);
}

void MaskForm::setMainWidget(QWidget *widget)
{
    if (widget)
        m_mainWidget = widget;
}

void MaskForm::watchDialog(QObject *dialog)
{
    if (!dialog)
        return;
    // Only one dialog is watched: the filter and destroyed connection move from the old one to the
    // new one.
    if (m_dialog) {
        m_dialog->removeEventFilter(this);
        disconnect(m_dialog, SIGNAL(destroyed()), this, SLOT(onDialogDestroyed()));
    }
    dialog->installEventFilter(this);
    m_dialog = dialog;
    connect(dialog, SIGNAL(destroyed()), this, SLOT(onDialogDestroyed()));
}

void MaskForm::onDialogDestroyed() { m_dialog = nullptr; }

void MaskForm::showEvent(QShowEvent *event)
{
    // Geometry is copied on every show, so the mask follows the main window between shows.
    if (m_mainWidget)
        setGeometry(m_mainWidget->geometry());
    QWidget::showEvent(event);
}

bool MaskForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched && watched == m_dialog) {
        if (event->type() == QEvent::Show)
            show();
        else if (event->type() == QEvent::Hide)
            hide();
    }
    return QWidget::eventFilter(watched, event);
}
