/*
 * Tests LogCollectClass. Log files are named by date without zero padding, and each line starts
 * with that date plus a zero-padded time. A line reaches the disk as soon as it is written, a
 * second instance on the same day appends to the same file, and a disabled or failed open makes
 * writes return without effect. setClock injects a fixed time, so the expected names and lines are
 * exact.
 */
#include "LogCollectClass.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TstLogCollect : public QObject
{
    Q_OBJECT

private:
    // Returns "<missing>" rather than an empty array, so a QCOMPARE failure shows an absent file
    // differently from an empty one.
    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private slots:
    void namesAndPrefixes_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("prefix");
        // Example: 7 Feb 2023 09:05:03 gives the file "2023-2-7_Log.txt" and the prefix "2023-2-7
        // 09:05:03". The date parts are unpadded while the time parts are padded.
        QTest::newRow("no leading zeros in date") << QDateTime(QDate(2023, 2, 7), QTime(9, 5, 3)) << "2023-2-7_Log.txt"
                                                  << "2023-2-7 09:05:03";
        QTest::newRow("two-digit fields") << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)) << "2024-12-31_Log.txt"
                                          << "2024-12-31 23:59:59";
        QTest::newRow("midnight") << QDateTime(QDate(2025, 1, 1), QTime(0, 0, 0)) << "2025-1-1_Log.txt"
                                  << "2025-1-1 00:00:00";
    }

    void namesAndPrefixes()
    {
        QFETCH(QDateTime, when);
        QFETCH(QString, fileName);
        QFETCH(QString, prefix);
        QCOMPARE(LogCollectClass::logFileName(when.date()), fileName);
        QCOMPARE(LogCollectClass::linePrefix(when), prefix);
    }

    // Lines are on disk as soon as they are written (no buffering to lose),
    // a second run of the day appends, and the file keeps its start date.
    void writesFlushedLinesAndAppends()
    {
        QTemporaryDir dir;
        QDateTime now(QDate(2023, 2, 7), QTime(9, 5, 3));
        // The clock captures now by reference, so changing now later changes the time seen by
        // instances that were already opened.
        const auto clock = [&now] { return now; };
        const QString path = dir.path() + "/2023-2-7_Log.txt";

        LogCollectClass first;
        first.setClock(clock);
        // The second argument 1 enables logging. A result of 0 means the file was opened.
        QCOMPARE(first.openLogFile(dir.path().toLocal8Bit().constData(), 1), 0);
        QVERIFY(first.m_enabled);
        first.writeLogLine("first run");
        // The file is read while first is still alive, so the line must already be flushed. A line
        // is the prefix, two underscores, the text and a newline.
        QCOMPARE(readAll(path), QByteArray("2023-2-7 09:05:03__first run\n"));

        LogCollectClass second;
        second.setClock(clock);
        QCOMPARE(second.openLogFile(dir.path().toLocal8Bit().constData(), 1), 0);
        // The time moves past midnight after the file was opened. The line carries the new date in
        // its prefix but still goes into the 2023-2-7 file, and no second file appears.
        now = QDateTime(QDate(2023, 2, 8), QTime(0, 0, 1));
        second.writeLogLine("after midnight");
        QCOMPARE(readAll(path), QByteArray("2023-2-7 09:05:03__first run\n2023-2-8 00:00:01__after midnight\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }

    void disabledOrUnopenedLogDropsLines()
    {
        QTemporaryDir dir;
        LogCollectClass off;
        // With the flag 0 the call still returns 0, but logging stays off and no file is created.
        QCOMPARE(off.openLogFile(dir.path().toLocal8Bit().constData(), 0), 0);
        QVERIFY(!off.m_enabled);
        off.writeLogLine("dropped");
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());

        LogCollectClass broken;
        const QByteArray missing = (dir.path() + "/no/such/dir").toLocal8Bit();
        // A folder that does not exist gives 201 and leaves m_file null. writeLogLine must then
        // return without using it.
        QCOMPARE(broken.openLogFile(missing.constData(), 1), 201);
        QVERIFY(!broken.m_enabled);
        QVERIFY(broken.m_file == nullptr);
        broken.writeLogLine("dropped too");
    }
};

QTEST_MAIN(TstLogCollect)
#include "tst_logcollect.moc"
