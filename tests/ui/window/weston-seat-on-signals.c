// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// A weston module that stands in for a user at a Wayland desktop, for the tests under weston's
// headless backend, which has no input at all. It gives the compositor a seat with a
// keyboard, so that windows get the keyboard focus and the clipboard works, and on signals:
//   SIGUSR2  puts the text of the file named by SEAT_OFFER_FILE on the clipboard, offered
//            from the compositor itself as another program would offer it;
//   SIGRTMIN types Ctrl+V on the keyboard, to the window that has its focus;
//   SIGUSR1  asks every desktop window to close, as a click on its close button would.
// Each one, once done, writes a line to weston's log, for the test to wait for.
// usage: weston --modules=/absolute/path/to/this.so

#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>

#include <errno.h>
#include <fcntl.h>
#include <linux/input-event-codes.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

// libweston exports these for its backends, without a public header.
void weston_seat_init(struct weston_seat* seat, struct weston_compositor* compositor,
                      const char* seat_name);
void weston_seat_release(struct weston_seat* seat);
int weston_seat_init_keyboard(struct weston_seat* seat, struct xkb_keymap* keymap);
void notify_key(struct weston_seat* seat, const struct timespec* time, uint32_t key,
                enum wl_keyboard_key_state state, enum weston_key_state_update update_state);

int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[]);

struct offer {
    struct weston_data_source source;
    char* text;
    size_t length;
};

struct stand_in {
    struct weston_compositor* compositor;
    struct weston_seat seat;
    // One data source for the whole run, its text replaced by each offer: weston still
    // unhooks a source it has just cancelled, so a cancelled one cannot be freed there.
    struct offer offer;
    struct wl_event_source* signals[3];
    struct wl_listener destroyed;
};

// What one request for the text still has to write; the client reads it as it comes.
struct transfer {
    struct wl_event_source* writable;
    int fd;
    char* text;
    size_t length;
    size_t written;
};

static void end_transfer(struct transfer* transfer)
{
    wl_event_source_remove(transfer->writable);
    close(transfer->fd);
    free(transfer->text);
    free(transfer);
}

static int write_some(int fd, uint32_t mask, void* data)
{
    struct transfer* transfer = data;
    (void)mask;
    while (transfer->written < transfer->length) {
        const ssize_t n = write(fd, transfer->text + transfer->written,
                                transfer->length - transfer->written);
        if (n < 0 && errno == EAGAIN)
            return 0;
        if (n <= 0)
            break;
        transfer->written += (size_t)n;
    }
    end_transfer(transfer);
    return 0;
}

static void send_text(struct weston_data_source* source, const char* mime_type, int32_t fd)
{
    struct offer* offer = wl_container_of(source, offer, source);
    struct stand_in* stand_in = wl_container_of(offer, stand_in, offer);
    (void)mime_type;
    // Written as the pipe takes it, from the compositor's event loop: a text larger than the
    // pipe would otherwise hold up the compositor until the client has read it all.
    struct transfer* transfer = calloc(1, sizeof *transfer);
    if (transfer == NULL || (offer->length > 0 && (transfer->text = malloc(offer->length)) == NULL)
        || fcntl(fd, F_SETFL, O_NONBLOCK) < 0) {
        free(transfer);
        close(fd);
        return;
    }
    if (offer->length > 0)
        memcpy(transfer->text, offer->text, offer->length);
    transfer->fd = fd;
    transfer->length = offer->length;
    transfer->writable = wl_event_loop_add_fd(
        wl_display_get_event_loop(stand_in->compositor->wl_display), fd, WL_EVENT_WRITABLE,
        write_some, transfer);
    if (transfer->writable == NULL) {
        free(transfer->text);
        free(transfer);
        close(fd);
    }
}

static void accept_type(struct weston_data_source* source, uint32_t serial, const char* mime_type)
{
    (void)source;
    (void)serial;
    (void)mime_type;
}

static void cancel_offer(struct weston_data_source* source)
{
    (void)source;
}

static int read_file(const char* path, char** text, size_t* length)
{
    FILE* file = fopen(path, "rb");
    if (file == NULL)
        return -1;
    char* read = NULL;
    size_t size = 0;
    char block[65536];
    size_t n;
    while ((n = fread(block, 1, sizeof block, file)) > 0) {
        char* grown = realloc(read, size + n);
        if (grown == NULL) {
            free(read);
            fclose(file);
            return -1;
        }
        read = grown;
        memcpy(read + size, block, n);
        size += n;
    }
    const int failed = ferror(file);
    fclose(file);
    if (failed) {
        free(read);
        return -1;
    }
    *text = read;
    *length = size;
    return 0;
}

// The clipboard goes to the window with the keyboard focus, which weston's shell does not
// always hand back when a dialog closes: a user would click the window then, as this does.
static void focus_a_window(struct stand_in* stand_in)
{
    const struct weston_keyboard* keyboard = weston_seat_get_keyboard(&stand_in->seat);
    if (keyboard == NULL || keyboard->focus != NULL)
        return;
    struct weston_view* view;
    wl_list_for_each(view, &stand_in->compositor->view_list, link)
    {
        if (weston_surface_is_desktop_surface(view->surface)) {
            weston_view_activate_input(view, &stand_in->seat, WESTON_ACTIVATE_FLAG_CLICKED);
            weston_log("seat: clicked a window for the keyboard focus\n");
            return;
        }
    }
}

static int offer_text(int signal_number, void* data)
{
    struct stand_in* stand_in = data;
    struct offer* offer = &stand_in->offer;
    (void)signal_number;
    const char* path = getenv("SEAT_OFFER_FILE");
    char* text = NULL;
    size_t length = 0;
    if (path == NULL || read_file(path, &text, &length) < 0) {
        weston_log("seat: no text to offer (SEAT_OFFER_FILE: %s)\n", path ? path : "not set");
        return 0;
    }
    focus_a_window(stand_in);
    free(offer->text);
    offer->text = text;
    offer->length = length;
    weston_seat_set_selection(&stand_in->seat, &offer->source,
                              wl_display_next_serial(stand_in->compositor->wl_display));
    weston_log("seat: offered %zu bytes on the clipboard\n", length);
    return 0;
}

static void press(struct stand_in* stand_in, uint32_t key, enum wl_keyboard_key_state state)
{
    struct timespec now;
    weston_compositor_get_time(&now);
    notify_key(&stand_in->seat, &now, key, state, STATE_UPDATE_AUTOMATIC);
}

static int type_paste(int signal_number, void* data)
{
    struct stand_in* stand_in = data;
    (void)signal_number;
    focus_a_window(stand_in);
    press(stand_in, KEY_LEFTCTRL, WL_KEYBOARD_KEY_STATE_PRESSED);
    press(stand_in, KEY_V, WL_KEYBOARD_KEY_STATE_PRESSED);
    press(stand_in, KEY_V, WL_KEYBOARD_KEY_STATE_RELEASED);
    press(stand_in, KEY_LEFTCTRL, WL_KEYBOARD_KEY_STATE_RELEASED);
    const struct weston_keyboard* keyboard = weston_seat_get_keyboard(&stand_in->seat);
    weston_log("seat: typed Ctrl+V %s\n",
               keyboard != NULL && keyboard->focus != NULL ? "to the focused window"
                                                           : "with no window focused");
    return 0;
}

static int close_windows(int signal_number, void* data)
{
    struct stand_in* stand_in = data;
    (void)signal_number;
    int asked = 0;
    struct weston_view* view;
    wl_list_for_each(view, &stand_in->compositor->view_list, link)
    {
        if (!weston_surface_is_desktop_surface(view->surface))
            continue;
        weston_desktop_surface_close(weston_surface_get_desktop_surface(view->surface));
        ++asked;
    }
    weston_log("seat: windows asked to close: %d\n", asked);
    return 0;
}

static void tear_down(struct wl_listener* listener, void* data)
{
    struct stand_in* stand_in = wl_container_of(listener, stand_in, destroyed);
    (void)data;
    for (size_t i = 0; i < sizeof stand_in->signals / sizeof stand_in->signals[0]; ++i)
        wl_event_source_remove(stand_in->signals[i]);
    weston_seat_set_selection(&stand_in->seat, NULL,
                              wl_display_next_serial(stand_in->compositor->wl_display));
    weston_seat_release(&stand_in->seat);
    char** type;
    wl_array_for_each(type, &stand_in->offer.source.mime_types) free(*type);
    wl_array_release(&stand_in->offer.source.mime_types);
    free(stand_in->offer.text);
    free(stand_in);
}

static int add_type(struct weston_data_source* source, const char* type)
{
    char** slot = wl_array_add(&source->mime_types, sizeof *slot);
    if (slot == NULL || (*slot = strdup(type)) == NULL)
        return -1;
    return 0;
}

int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[])
{
    (void)argc;
    (void)argv;
    struct stand_in* stand_in = calloc(1, sizeof *stand_in);
    if (stand_in == NULL)
        return -1;
    stand_in->compositor = compositor;
    weston_seat_init(&stand_in->seat, compositor, "default");
    if (weston_seat_init_keyboard(&stand_in->seat, NULL) < 0) {
        weston_log("seat: no keyboard (is xkb-data installed?)\n");
        weston_seat_release(&stand_in->seat);
        free(stand_in);
        return -1;
    }

    struct weston_data_source* source = &stand_in->offer.source;
    wl_signal_init(&source->destroy_signal);
    wl_array_init(&source->mime_types);
    source->accept = accept_type;
    source->send = send_text;
    source->cancel = cancel_offer;
    if (add_type(source, "text/plain;charset=utf-8") < 0 || add_type(source, "text/plain") < 0)
        return -1;

    // A reader that goes away before it has read everything must not end the compositor.
    signal(SIGPIPE, SIG_IGN);
    struct wl_event_loop* loop = wl_display_get_event_loop(compositor->wl_display);
    stand_in->signals[0] = wl_event_loop_add_signal(loop, SIGUSR2, offer_text, stand_in);
    stand_in->signals[1] = wl_event_loop_add_signal(loop, SIGRTMIN, type_paste, stand_in);
    stand_in->signals[2] = wl_event_loop_add_signal(loop, SIGUSR1, close_windows, stand_in);
    weston_compositor_add_destroy_listener_once(compositor, &stand_in->destroyed, tear_down);
    weston_log("seat: a keyboard is ready\n");
    return 0;
}
