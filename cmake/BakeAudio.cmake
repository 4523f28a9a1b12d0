# Bakes every recipe (.sfx) and score (.abc) into <baked folder>/audio/<path>.flac, one build step
# for each. See docs/engine/audio.md.

foreach(program sox abc2midi mftext fluidsynth)
  find_program(KEEPWARD_${program} ${program} REQUIRED)
endforeach()
find_file(KEEPWARD_SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)

file(GLOB audio_baker_sources CONFIGURE_DEPENDS tools/bake/audio/*.cpp)
add_executable(keepward-bake-audio ${audio_baker_sources})
target_link_libraries(keepward-bake-audio PRIVATE fmt::fmt PkgConfig::SNDFILE)

function(keepward_bake_audio parent_target source_dir baked_dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${source_dir}
       ${source_dir}/*.sfx ${source_dir}/*.abc)
  set(outputs)
  foreach(source ${sources})
    cmake_path(REPLACE_EXTENSION source LAST_ONLY .flac OUTPUT_VARIABLE output)
    add_custom_command(
      OUTPUT ${baked_dir}/${output}
      COMMAND keepward-bake-audio ${source_dir}/${source} ${baked_dir}/${output}
              ${KEEPWARD_SOUND_FONT}
      DEPENDS keepward-bake-audio ${source_dir}/${source}
      COMMENT "Baking sound ${source}"
      VERBATIM)
    list(APPEND outputs ${baked_dir}/${output})
  endforeach()
  add_custom_target(${parent_target}-audio DEPENDS ${outputs})
  add_dependencies(${parent_target} ${parent_target}-audio)

  # A sound whose source is gone must go too, or content that still names it would seem sound.
  file(GLOB_RECURSE baked ${baked_dir}/*.flac)
  foreach(file ${baked})
    if(NOT file IN_LIST outputs)
      file(REMOVE ${file})
    endif()
  endforeach()
endfunction()

keepward_bake_audio(baked-content ${PROJECT_SOURCE_DIR}/content/audio ${KEEPWARD_BAKED_DIR}/audio)
keepward_bake_audio(baked-fixtures ${PROJECT_SOURCE_DIR}/tests/fixtures/content/audio
                    ${KEEPWARD_BAKED_FIXTURES_DIR}/audio)
