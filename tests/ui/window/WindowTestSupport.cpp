// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "WindowTestSupport.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTest>

OpenWindow::OpenWindow()
    : form(std::make_unique<TForm1>())
{
    Form1 = form.get();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("the window did not become active");
}

OpenWindow::~OpenWindow()
{
    Form1 = nullptr;
}

int ShownPasses(const TForm1& form)
{
    static const QRegularExpression count(QStringLiteral("^After (\\d+) shuffles$"));
    const QRegularExpressionMatch match = count.match(form.Countlbl->text());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

EachPass::EachPass(TForm1& form, std::function<void(int)> action)
    : form_(form)
    , action_(std::move(action))
{
    // A zero-interval timer fires in every event turn; the pass count tells the turns
    // of different passes apart.
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this] {
        const int pass = ShownPasses(form_);
        if (!form_.isRunning() || pass == lastPass_)
            return;
        lastPass_ = pass;
        action_(pass);
    });
    timer_.start();
}
