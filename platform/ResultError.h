#pragma once

#include "platform/interface/Types.h"

#include <stdexcept>
#include <string>

namespace mirewold
{
/** A failure of registration that has a result code of its own. */
class ResultError final : public std::runtime_error
{
public:
    explicit ResultError (AAX_Result code) : runtime_error ("AAX result " + std::to_string (code)), result (code) {}

    const AAX_Result result;
};

template <typename Object>
Object& required (Object* object)
{
    if (object == nullptr)
        throw ResultError (AAX_ERROR_NULL_OBJECT);

    return *object;
}
} // namespace mirewold
