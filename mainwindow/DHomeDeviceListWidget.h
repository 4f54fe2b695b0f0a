#pragma once

#include "hidStructInfo.h"

#include <QList>
#include <QWidget>

#include <cstring>

namespace Ui {
class DHomeDeviceListWidget;
}
class FlowLayout;

// The wrapping list of device cards on the home page.
class DHomeDeviceListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DHomeDeviceListWidget(QWidget *parent = nullptr);
    ~DHomeDeviceListWidget() override;

    void setDeviceList(QList<hidStructInfo> list);
    void clearDeviceItems();
    FlowLayout *flowLayout() const { return m_flowLayout; }

    // Text of a fixed-size character field, read up to its first zero byte
    // and never past the end of the field.
    template <size_t N> static QString fieldText(const char (&field)[N])
    {
        const void *zero = std::memchr(field, 0, N);
        const int length = zero ? int(static_cast<const char *>(zero) - field) : int(N);
        return QString::fromUtf8(field, length);
    }

    // A receiver with no keyboard named behind it, also while it waits for
    // its keyboard's name: it is no device of its own and has no card.
    static bool isBareReceiver(const hidStructInfo &info)
    {
        const QString name = fieldText(info.hidName);
        return name == QLatin1String("Dongle") || name == QLatin1String("DongleWait");
    }

signals:
    void sigHidStructInfoListWidget(QString hidPath);

private:
    Ui::DHomeDeviceListWidget *ui;
    FlowLayout *m_flowLayout = nullptr;
};
