/*
 * Opens and closes one insert's editor for the host, holding the insert only weakly, so that
 * closing does nothing once it has been deleted.
 */
#include "platform/InsertWindow.h"

namespace mirewold
{
bool InsertWindow::open (EffectParameters& insert, std::uintptr_t parentWindow) noexcept
{
    auto& ours = static_cast<Insert&> (insert);

    if (shownInsert != nullptr || ! ours.openEditor (parentWindow))
        return false;

    shownInsert = &ours;
    return true;
}

void InsertWindow::close() noexcept
{
    if (shownInsert != nullptr)
        shownInsert->closeEditor();

    shownInsert = nullptr;
}
} // namespace mirewold
