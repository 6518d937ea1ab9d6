#pragma once

// One read of an X selection's text through an X connection of its own (ClipboardText.h).

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <vector>

class QSocketNotifier;
struct xcb_connection_t;

class SelectionTransfer : public QObject {
    Q_OBJECT
public:
    // `selectionName` is PRIMARY or CLIPBOARD. Deletes itself once `done` has been called.
    SelectionTransfer(const char* selectionName, QObject* parent,
                      std::function<void(const QString&)> done);
    ~SelectionTransfer() override;

    SelectionTransfer(const SelectionTransfer&) = delete;
    SelectionTransfer& operator=(const SelectionTransfer&) = delete;

    // Whether the selection has an owner at all; asks the X server only.
    static bool HasOwner(const char* selectionName);

private:
    struct Target {
        std::uint32_t atom;
        bool utf8;
    };

    void request(std::uint32_t target);
    void requestNext();
    void readEvents();
    void take(std::uint32_t property);
    void chooseFrom(const std::uint32_t* offered, std::size_t count);
    void finish(const QString& text);

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t window_ = 0;
    std::uint32_t selection_ = 0;
    std::uint32_t property_ = 0;
    std::uint32_t incremental_ = 0;
    std::uint32_t targetsAtom_ = 0;
    std::uint32_t requested_ = 0;
    // The forms of text still to ask for, best first.
    std::vector<Target> targets_;
    std::size_t next_ = 0;
    QSocketNotifier* notifier_ = nullptr;
    QTimer timeout_;
    std::function<void(const QString&)> done_;
    bool finished_ = false;
};
