# Rasterises content/art, and apart from it the fixtures' art, into the baked folders.

pkg_check_modules(ART_LIBRARIES REQUIRED IMPORTED_TARGET librsvg-2.0 libxml-2.0 libzstd)
find_package(Threads REQUIRED)

# It shares two files with the engine instead of linking it, so that baking need not wait for the
# game to compile.
file(GLOB bake_art_sources CONFIGURE_DEPENDS tools/bake/art/*.cpp)
add_executable(keepward-bake-art ${bake_art_sources}
               src/engine/graphics/BakedSprite.cpp src/engine/graphics/Bitmap.cpp)
target_include_directories(keepward-bake-art PRIVATE src)
target_link_libraries(keepward-bake-art PRIVATE PkgConfig::ART_LIBRARIES fmt::fmt Threads::Threads)
# It runs in every build, so every preset gets the fast one.
target_compile_options(keepward-bake-art PRIVATE -O2 -fno-sanitize=all)
target_link_options(keepward-bake-art PRIVATE -fno-sanitize=all)

# The baker itself knows which drawings changed, and takes a moment to find that none did.
add_custom_target(baked-art
  COMMAND keepward-bake-art ${PROJECT_SOURCE_DIR}/content/art ${KEEPWARD_BAKED_DIR}/art
  COMMENT "Baking art" VERBATIM)
add_custom_target(baked-fixture-art
  COMMAND keepward-bake-art ${PROJECT_SOURCE_DIR}/tests/fixtures/content/art
          ${KEEPWARD_BAKED_FIXTURES_DIR}/art
  COMMENT "Baking the fixtures' art" VERBATIM)
add_dependencies(baked-content baked-art)
add_dependencies(baked-fixtures baked-fixture-art)
