#pragma once

#include <QStringList>
#include <QWidget>

// Dimming overlay over the main window while a dialog with one of the listed
// object names is shown; it keeps itself above the main window.
class MaskWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MaskWidget(QWidget *parent = nullptr);

    void setMainWidget(QWidget *mainWidget);
    void setDialogNames(QStringList dialogNames);
    void setBgColor(QColor bgColor);
    void setOpacity(double opacity);

    QStringList dialogNames() const { return m_dialogNames; }
    QWidget *mainWidget() const { return m_mainWidget; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStringList m_dialogNames;
    QWidget *m_mainWidget = nullptr;
};
