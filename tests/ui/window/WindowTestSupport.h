// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "TForm1.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

// The window as the program entry opens it: created, stored in Form1, shown, active.
// Removes itself from Form1 again when the test drops it.
struct OpenWindow {
    OpenWindow();
    ~OpenWindow();
    OpenWindow(const OpenWindow&) = delete;
    OpenWindow& operator=(const OpenWindow&) = delete;

    TForm1* operator->() const { return form.get(); }
    TForm1& operator*() const { return *form; }

    std::unique_ptr<TForm1> form;
};

// The pass count the count text shows ("After 12 shuffles" gives 12), 0 before any pass.
int ShownPasses(const TForm1& form);

// Calls `action(pass)` once for every pass of a run, from the run's event turn at the
// end of that pass, where a user's clicks and keys would be handled.
class EachPass : public QObject {
public:
    EachPass(TForm1& form, std::function<void(int pass)> action);

private:
    TForm1& form_;
    std::function<void(int)> action_;
    QTimer timer_;
    int lastPass_ = 0;
};
