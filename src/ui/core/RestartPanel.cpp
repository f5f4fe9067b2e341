/*
 * Moves an Android app to the background; elsewhere quits it.
 */
#include "ui/core/RestartPanel.h"

#include "platform/App.h"

void RestartPanel::Close() {
    if (Application::isAndroid)
        Application::MoveToBackground();
    else
        Application::Quit();
}
