/*
 * Declares the custom-light row: public fields that setCustomLightInfo and setXmlPath fill,
 * signals for a press, the in-use box and each outcome of a rename, and a private colour cache
 * that changAppTheme fills and applyStyle reads.
 */
#pragma once

#include <QString>
#include <QWidget>

class xmlInterface;

namespace Ui {
class DCustomLightListItem;
}

// One row of the custom-light list of the lighting panel: a scheme's name, a
// box that marks it as in use on the device, and in-place renaming.
class DCustomLightListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomLightListItem(QWidget *parent = nullptr);
    ~DCustomLightListItem() override;

    void setXmlPath(const char *profilePath, xmlInterface *xml);
    void setCustomLightInfo(
        QString profileIndex, QString customIndex, QString name, QString isUsing, int usingFlagIndex);
    void setUsingChecked(bool on);
    void setSelected(bool selected);
    void changAppTheme();

    // Fixed buffer; setXmlPath cuts a longer path to 255 characters.
    char m_profilePath[256] = {};
    xmlInterface *m_xmlInterface = nullptr;
    // Both indexes read "-1" until setCustomLightInfo gives the real ones.
    QString m_profileIndexText = QStringLiteral("-1");
    QString m_customIndex = QStringLiteral("-1");
    QString m_customName;
    QString m_isUsing;
    int m_usingFlagIndex = -1;
    bool m_selected = false;
    Ui::DCustomLightListItem *ui;

signals:
    // Carries the scheme index and the name, both as text.
    void sigCustomLightItemMouseClicked(QString, QString);
    void sigModifyCustomLightItemNameIsEmpty();
    void sigModifyCustomLightItemNameFailed();
    void sigModifyCustomLightItemNameSuccess();
    // Carries the box state after a user click.
    void sigCustomLightUsingStatus(bool);

public slots:
    void on_checkBox_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();
    void on_pushButton_CustomOperate_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void applyStyle();
    // Filled by changAppTheme; applyStyle builds its style sheets only from these.
    QString m_borderColor;
    QString m_hoverColor;
    QString m_textDefaultColor;
    QString m_textSelectedColor;
    QString m_font;
};
