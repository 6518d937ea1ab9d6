// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// Which copy of the shipped page the credit line opens, wherever the program runs from.

#include "CreditLineAddress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Makes the parent folders first, since QFile::open creates a file but no folder. Returns false
// when the file cannot be opened or nothing is written, so callers wrap it in QVERIFY.
bool writeFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("<html></html>") > 0;
}

} // namespace

// The page's place relative to the program is checked first; each row of pageFound then builds a
// small tree in a temporary folder and asks ShippedPagePath which of its two candidates it picks.
class CreditLineAddressTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void installedPageIsBesideTheProgram();
    void pageFound_data();
    void pageFound();
};

void CreditLineAddressTest::installedPageIsBesideTheProgram()
{
    // Relative, so that a package or a staging folder can put the program anywhere.
    const QString fromProgram = ShippedPageFromProgram();
    QVERIFY2(QDir::isRelativePath(fromProgram), qPrintable(fromProgram));
    QVERIFY2(fromProgram.endsWith(QLatin1String("/about.html")), qPrintable(fromProgram));
}

void CreditLineAddressTest::pageFound_data()
{
    QTest::addColumn<QString>("installed"); // "file", "folder" or "none"
    QTest::addColumn<bool>("sourceCopy");
    QTest::addColumn<QString>("expected"); // "installed" or "source"

    QTest::newRow("installed only") << "file" << false << "installed";
    QTest::newRow("installed and in the source tree") << "file" << true << "installed";
    QTest::newRow("build folder: source tree only") << "none" << true << "source";
    // Something exists at the installed path here, but it is a folder, so a bare test for
    // existence would pick it wrongly.
    QTest::newRow("a folder where the page belongs") << "folder" << true << "source";
    // With neither copy on disk the answer is still the installed path, not an empty string.
    QTest::newRow("nowhere: where it belongs") << "none" << false << "installed";
}

void CreditLineAddressTest::pageFound()
{
    QFETCH(QString, installed);
    QFETCH(bool, sourceCopy);
    QFETCH(QString, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString programDir = root.filePath(QStringLiteral("usr/bin"));
    QVERIFY(QDir().mkpath(programDir));
    // The answer is compared as a string, so the expected path is cleaned of ".." segments too.
    const QString installedPage = QDir::cleanPath(programDir + QLatin1Char('/')
                                                  + ShippedPageFromProgram());
    const QString sourcePage = root.filePath(QStringLiteral("source/docs/about.html"));
    if (installed == QLatin1String("file"))
        QVERIFY(writeFile(installedPage));
    else if (installed == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(installedPage));
    if (sourceCopy)
        QVERIFY(writeFile(sourcePage));

    const QString found = ShippedPagePath(programDir, ShippedPageFromProgram(), sourcePage);
    QCOMPARE(found, expected == QLatin1String("installed") ? installedPage : sourcePage);
}

// Paths and files need no display, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(CreditLineAddressTest)
#include "CreditLineAddressTest.moc"
