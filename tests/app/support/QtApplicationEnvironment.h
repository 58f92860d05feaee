// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/Translations.h"
#include "support/TestPalettes.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace quillora::test {

// One QApplication for the whole test program, created before the first test, in English and with a fixed light
// palette, so results do not depend on the desktop the tests happen to run on.
class QtApplicationEnvironment final : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "quillora-app-test";
        static char* argv[] = { name, nullptr };
        m_app = std::make_unique<QApplication>(argc, argv);
        Translations::install(*m_app, QLocale(QLocale::English, QLocale::UnitedStates));
        QApplication::setPalette(desktopPalette(false));
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QApplication> m_app;
};

inline ::testing::Environment* const qtApplicationEnvironment
    = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace quillora::test
