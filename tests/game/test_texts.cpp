// SPDX-License-Identifier: MIT
#include <QtTest>

#include "number_text.h"
#include "status_line.h"

using namespace lumikado;

class TestTexts : public QObject {
    Q_OBJECT

private slots:
    void numberTexts_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("blank");
        QTest::newRow("zero") << 0 << "0" << " 0";
        QTest::newRow("seven") << 7 << "7" << " 7";
        QTest::newRow("twelve") << 12 << "12" << " 12";
        QTest::newRow("negative") << -3 << "-3" << "-3";
        QTest::newRow("largest counter") << 32767 << "32767" << " 32767";
    }
    void numberTexts()
    {
        QFETCH(int, n);
        QFETCH(QString, plain);
        QFETCH(QString, blank);
        QCOMPARE(QString::fromStdString(plainText(n)), plain);
        QCOMPARE(QString::fromStdString(signedBlank(n)), blank);
        QCOMPARE(readNumber(plainText(n)), n);
        QCOMPARE(readNumber(signedBlank(n)), n);
    }

    void readsLeadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("digit") << "5" << 5;
        QTest::newRow("leading number only") << "12ab3" << 12;
        QTest::newRow("no number") << "Ａ" << 0;
        QTest::newRow("blank only") << " " << 0;
        QTest::newRow("too long") << "99999999999999" << 2147483647;
    }
    void readsLeadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        QCOMPARE(readNumber(text.toStdString()), n);
    }

    void statusForms_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QList<int>>("counts");  // puzzles, attempt, rights, wrongs
        QTest::addColumn<QString>("text");
        const int start = int(StatusForm::start), count = int(StatusForm::count),
                  creation = int(StatusForm::creation);
        QTest::newRow("start") << start << QList<int>{0, 0, 0, 0} << " 0問目(0) 0問正答 0問誤答";
        QTest::newRow("first puzzle") << count << QList<int>{1, 1, 0, 0} << " 1問目(1) 0回正答 0回誤答";
        QTest::newRow("one wrong") << count << QList<int>{1, 2, 0, 1} << " 1問目(2) 0回正答 1回誤答";
        QTest::newRow("made third") << creation << QList<int>{3, 1, 1, 1}
                                    << " 3問目( 1) 1回正答 1回誤答";
        QTest::newRow("made fourth") << creation << QList<int>{4, 1, 1, 2}
                                     << " 4問目( 1) 1回正答 2回誤答";
        QTest::newRow("two digits") << count << QList<int>{12, 10, 11, 9}
                                    << " 12問目(10) 11回正答 9回誤答";
    }
    void statusForms()
    {
        QFETCH(int, form);
        QFETCH(QList<int>, counts);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(
                     statusLine(StatusForm(form), counts[0], counts[1], counts[2], counts[3])),
                 text);
    }
};

QTEST_APPLESS_MAIN(TestTexts)
#include "test_texts.moc"
