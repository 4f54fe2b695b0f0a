#pragma once

#include <QWidget>

class QFrame;

// Content of a QR-code bubble: one 145 x 145 picture.
class QRcodeShowTool : public QWidget
{
    Q_OBJECT
public:
    explicit QRcodeShowTool(QWidget *parent = nullptr);

    void setImage(QString path);
    QFrame *imageFrame() const { return m_imageFrame; }

private:
    QFrame *m_imageFrame = nullptr;
};
