// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QtApplicationEnvironment.h"

#include "TestPaths.h"
#include "theme/SymbolIcon.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

using namespace quillora;

// Every symbol name the interface code hands to a control must have its drawing: a misspelt or forgotten one would be
// a blank button on screen. This reads the sources for symbol names next to the controls that take them.
TEST(SymbolUsageTest, EverySymbolNamedInTheInterfaceCodeHasADrawing)
{
    const QDir sources(test::projectSourceDir() + QStringLiteral("/src/app"));
    const QRegularExpression takesSymbol(QStringLiteral(
        R"((IconButton\(|GradientButton\(|IconTile|configure\(|SymbolIcon::|EmptyStatePanel\(|SymbolImage\(|setSymbol\())"));
    // Symbol names are lower-case words joined by dots; texts shown to people are not.
    const QRegularExpression literal(QStringLiteral(R"re(u?"([a-z]+(?:\.[a-z]+)*)"(?:_s)?)re"));
    int filesRead = 0;
    for (QDirIterator it(sources.path(), { QStringLiteral("*.cpp") }, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        const QString file = sources.relativeFilePath(path);
        QFile source(path);
        ++filesRead;
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        int lineNumber = 0;
        for (const QByteArray& line : source.readAll().split('\n')) {
            ++lineNumber;
            const QString text = QString::fromUtf8(line);
            if (!takesSymbol.match(text).hasMatch() || text.trimmed().startsWith(QStringLiteral("//"))) {
                continue;
            }
            for (auto it = literal.globalMatch(text); it.hasNext();) {
                const QString name = it.next().captured(1);
                EXPECT_TRUE(SymbolIcon::exists(name)) << file.toStdString() << ":" << lineNumber << " names \""
                                                      << name.toStdString() << "\", which has no drawing";
            }
        }
    }
    // The interface code lives in folders under src/app; a scan that found none would pass without checking anything.
    EXPECT_GT(filesRead, 10);
}
