#pragma once

#include "customKeyInfo.h"
#include "mouseKeyInfo.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class QButtonGroup;
class QPushButton;
class xmlInterface;

namespace Ui {
class DMousePage;
}

// The mouse picture with a leader line and a caption for each of its eight
// buttons. A click on a caption selects that button for assignment; the
// device page captions the buttons from the profile's key items.
class DMousePage : public QWidget
{
    Q_OBJECT
public:
    DMousePage(const QString &modelName, QWidget *parent = nullptr);
    ~DMousePage() override;

    // Reads the model's layout file and announces that it has loaded.
    void loadMouseInfo(const QString &modelName);
    // Takes the buttons of a layout file's text; false when it does not parse.
    bool parseMouseInfo(const QByteArray &text);
    void changeAppTheme();
    void resetButtonCaptions();
    void restoreButtonCaption(int buttonCode);
    void setButtonCaption(int buttonCode, const QString &text);
    void updateButtonCaption(int buttonCode, customKeyInfo info);
    // The full caption text of a key item.
    QString captionText(const customKeyInfo &info) const;
    QPushButton *caption(int position) const { return m_keyButtons[position]; }

    Ui::DMousePage *ui;
    QMap<int, QString> m_keyNameMap;
    xmlInterface *m_xmlInterface = nullptr;
    char m_profilePath[256] = {};
    QString m_hidName;
    QString m_imagePath;
    QList<int> m_keyValueList;
    customKeyInfo m_keyItem {};
    QPushButton *m_keyButtons[8] = {};
    QString m_defaultCaptions[8];
    bool m_isMouseInfoLoaded = false;
    bool m_isKeySelected = false;
    QList<mouseKeyInfo> m_mouseKeyList;
    QMap<int, mouseKeyInfo> m_mouseKeyMap;
    QColor m_lineColor { 160, 160, 160 };
    QColor m_ellipseColor { 200, 200, 200 };
    int m_ellipseSize = 4;
    int m_ellipsePos[2] = { 0, 0 };
    mouseKeyInfo m_selectedKeyInfo {};
    int m_showInfoTextWidth = 110;
    int m_showInfoTextHeight = 20;
    int m_supportEnableXY = 1;
    int m_linePoints[6] = {};
    QFont m_captionFont;
    QColor m_bgColor;
    QColor m_drawLineColor;
    QColor m_drawEllipseColor;
    QColor m_drawLineLeftKeyColor;
    QColor m_drawEllipseLeftKeyColor;
    QColor m_selectedColor;

signals:
    void sigMouseButtonClicked(int selIndex);
    void sigMouseInfoAlreadyLoad();

public slots:
    void onCurMouseIndexChanged(int selIndex);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int positionOf(int keyValue) const;
    void translateDefaults();
    QButtonGroup *m_group = nullptr;
};
