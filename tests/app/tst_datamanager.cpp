#include <QtTest>
class TstDataManager : public QObject { Q_OBJECT private slots: void nothing() {} };
QTEST_MAIN(TstDataManager)
#include "tst_datamanager.moc"
