#pragma once

#include <QPointer>
#include <QWidget>

// Tinted overlay over one main window that shows and hides itself with one
// watched dialog.
class MaskForm : public QWidget
{
    Q_OBJECT
public:
    explicit MaskForm(QWidget *parent = nullptr);

    void setMaskColor(QColor color, float opacity);
    void setMainWidget(QWidget *widget);
    void watchDialog(QObject *dialog);

    QWidget *mainWidget() const { return m_mainWidget; }
    QObject *watchedDialog() const { return m_dialog; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onDialogDestroyed();

private:
    QWidget *m_mainWidget = nullptr;
    QObject *m_dialog = nullptr;
};
