/*
 * Numbers the contexts, so that a deleter runs only while the context its object was made in still
 * lives.
 */
#include "engine/render/gl/Name.h"

namespace engine::gl {
namespace {

int currentContext = 0;

}  // namespace

void ForgetContext() {
    ++currentContext;
}

Name::Name(unsigned id, Deleter deleter) : id_(id), deleter_(deleter), context_(currentContext) {}

Name::~Name() {
    if (id_ != 0 && context_ == currentContext) deleter_(id_);
}

}  // namespace engine::gl
