#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class DCatchKeyAndMouseItem;
}

// One row of the event list of the macro page: the delay, the kind of the
// event, press or release and the key or button. A click selects the event;
// the delete button appears while the pointer is over the row.
class DCatchKeyAndMouseItem : public QWidget
{
    Q_OBJECT
public:
    explicit DCatchKeyAndMouseItem(QString mark, QWidget *parent = nullptr);
    ~DCatchKeyAndMouseItem() override;

    void setEventInfo(int delay, QString type, int keyCode, QString codeName, QString operateExplain);
    void setDelayTime(int delay);
    void setPairHighlight(bool on);
    void setSelectedStyle(bool on);

    // The event, named like the attributes of a macro item.
    QString mark;
    QString delay;
    QString type;
    QString keyCode;
    QString codeName;
    QString operateExplain;

    Ui::DCatchKeyAndMouseItem *ui;

signals:
    void sigKeyOrMouseEventClick(QString, QString, QString, QString, QString);
    void sigDeleteKeyAndMouseEvent();
    void sigMouseEnter(QString, QString);
    void sigMouseLeave(QString, QString);

private slots:
    void on_pushButton_Delete_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void applyStyle(const QString &frameBg, const QString &frame2Bg, const QString &textColor);

    QString m_borderColor;
    QString m_centerBgColor;
    QString m_selectedColor;
    QString m_textColor;
    QString m_checkedColor;
    QString m_fontFamily;
};
