#pragma once

namespace kesto::example {

// The "goods/..." pictures that the example catalogue names. Call it before a scene is being built.
void RegisterGoodsPictures();

}  // namespace kesto::example
