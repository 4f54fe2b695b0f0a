/*
 * Declares one profile row. The row keeps the profile's index and name, sends them with every
 * click, export and delete signal, and holds the pointer to its menu bubble.
 */
#pragma once

#include <QString>
#include <QWidget>

class ArrowWidget;

namespace Ui {
class profileListItem;
}

// One row of the profile panel: the profile's name and a button that opens the
// row's operation menu (export, delete) in a bubble.
class profileListItem : public QWidget
{
    Q_OBJECT
public:
    explicit profileListItem(QWidget *parent = nullptr);
    ~profileListItem() override;

    void setProfileInfo(const QString &index, const QString &name);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

    // Stays "-1" until setProfileInfo gives the row a profile.
    QString m_strProfileIndex = QStringLiteral("-1");
    QString m_strProfileName;
    // Null until the operate button is first clicked; each click replaces it.
    ArrowWidget *m_operateMenu = nullptr;
    QString m_borderColor;
    QString m_selectedColor;
    QString m_hoverColor;
    // Mirrors the last setSelected call and is read through isSelected.
    bool m_selected = false;

    Ui::profileListItem *ui;

signals:
    void sigProfileItemMouseClicked(QString strProfileIndex, QString strProfileName);
    void sigExportProfileChildList(QString strProfileIndex, QString strProfileName);
    void sigDeleteProfile(QString strProfileIndex, QString strProfileName);

public slots:
    void onCloseMenuWidow();
    void onProfileExport();
    void onProfileDelete();
    void onProfileModifyNanme();
    void on_pushButton_ProfileOperate_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
