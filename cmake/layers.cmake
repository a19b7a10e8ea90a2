# The libraries' layers (the order itself is GALILEAN_LAYERS, set in the top
# CMakeLists.txt): each library of src/ sees only its own folder and the
# folders of the layers below it, both in what it includes and in what it
# links. Programs, tests, benchmarks and fuzz targets see all of src/.
#
# galilean_add_layers() adds src/FOLDER for every folder of GALILEAN_LAYERS
# that has a CMakeLists.txt, lowest first, and:
#   - marks each library defined there with its folder (target property
#     GALILEAN_LAYER);
#   - makes FOLDER's include roots, a folder in the build tree holding links
#     to FOLDER and to the folders of the lower layers and nothing else, and
#     gives every target that links galilean_options its roots: a marked
#     library its layer's, any other target src/. An include of a folder
#     above therefore does not compile;
#   - at the end of the configuration, refuses (galilean_check_layers) a
#     marked library that links a library of a higher layer or of another
#     folder of its own layer, or that names include folders of its own
#     inside src/; and any other target (a program, a test, a tool's library)
#     that compiles a file of a layer's folder itself, rather than through
#     that folder's library: a file of src/FOLDER is compiled with FOLDER's
#     roots, so no file, not even one built only into a program, reaches
#     above its layer. (src/main.cpp, in no folder, is the programs' own.)
# Folders given together in one entry ("ephemeris modern_ephemeris") share a
# layer: each sees the layers below, neither sees the other. A folder named in
# GALILEAN_LAYERS_LEFT_OUT keeps its place in the order but is not built in
# this configuration.

set(GALILEAN_LAYER_ROOTS ${PROJECT_BINARY_DIR}/layers)

function(galilean_add_layers)
  set(_galilean_below "")
  set(_galilean_rank 0)
  foreach(_galilean_entry IN LISTS GALILEAN_LAYERS)
    string(REPLACE " " ";" _galilean_folders "${_galilean_entry}")
    foreach(_galilean_folder IN LISTS _galilean_folders)
      set_property(GLOBAL PROPERTY GALILEAN_LAYER_RANK_${_galilean_folder} ${_galilean_rank})
      _galilean_make_roots(${_galilean_folder} "${_galilean_below}")
      if(EXISTS ${PROJECT_SOURCE_DIR}/src/${_galilean_folder}/CMakeLists.txt AND
         NOT _galilean_folder IN_LIST GALILEAN_LAYERS_LEFT_OUT)
        add_subdirectory(${PROJECT_SOURCE_DIR}/src/${_galilean_folder})
        _galilean_mark_libraries(${PROJECT_SOURCE_DIR}/src/${_galilean_folder} ${_galilean_folder})
      endif()
    endforeach()
    list(APPEND _galilean_below ${_galilean_folders})
    math(EXPR _galilean_rank "${_galilean_rank} + 1")
  endforeach()

  # A marked library compiles with its layer's roots, every other target with src/.
  target_include_directories(galilean_options INTERFACE
    "$<IF:$<BOOL:$<TARGET_PROPERTY:GALILEAN_LAYER>>,${GALILEAN_LAYER_ROOTS}/$<TARGET_PROPERTY:GALILEAN_LAYER>,${PROJECT_SOURCE_DIR}/src>")
  cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL galilean_check_layers)
endfunction()

# The include roots of `folder`: links to it and to the folders below.
function(_galilean_make_roots folder below)
  set(roots ${GALILEAN_LAYER_ROOTS}/${folder})
  file(REMOVE_RECURSE ${roots})
  file(MAKE_DIRECTORY ${roots})
  foreach(seen IN LISTS below folder)
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/${seen})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${seen} ${roots}/${seen} SYMBOLIC)
    endif()
  endforeach()
endfunction()

# Every library defined in `directory` (and its subdirectories) belongs to `folder`.
function(_galilean_mark_libraries directory folder)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC|SHARED|MODULE|OBJECT|INTERFACE)_LIBRARY$")
      set_property(TARGET ${target} PROPERTY GALILEAN_LAYER ${folder})
      set_property(GLOBAL APPEND PROPERTY GALILEAN_LAYERED_TARGETS ${target})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    _galilean_mark_libraries(${subdirectory} ${folder})
  endforeach()
endfunction()

# Every target of `directory` and its subdirectories, into `out`.
function(_galilean_all_targets directory out)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    _galilean_all_targets(${subdirectory} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# A target outside the layers that compiles a file of a layer's folder itself.
function(_galilean_check_own_sources target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(source MATCHES "^\\$<")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE path)
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/src OUTPUT_VARIABLE inside)
    if(inside MATCHES "^\\.\\." OR NOT inside MATCHES "/")
      continue()
    endif()
    string(REGEX REPLACE "/.*" "" folder "${inside}")
    get_property(ranked GLOBAL PROPERTY GALILEAN_LAYER_RANK_${folder} SET)
    if(ranked)
      message(SEND_ERROR "${target} compiles src/${inside} itself: a file of src/${folder} is compiled by a "
                         "library of its folder, with its layer's roots (GALILEAN_LAYERS in CMakeLists.txt)")
    endif()
  endforeach()
endfunction()

# The links and include folders of every marked library, and the sources of
# every other target, checked once the whole project is configured; each
# wrong one is reported, and nothing is generated.
function(galilean_check_layers)
  _galilean_all_targets(${PROJECT_SOURCE_DIR} everything)
  get_property(layered GLOBAL PROPERTY GALILEAN_LAYERED_TARGETS)
  foreach(target IN LISTS everything)
    if(NOT target IN_LIST layered)
      _galilean_check_own_sources(${target})
    endif()
  endforeach()
  get_property(layered GLOBAL PROPERTY GALILEAN_LAYERED_TARGETS)
  foreach(target IN LISTS layered)
    get_target_property(folder ${target} GALILEAN_LAYER)
    get_property(rank GLOBAL PROPERTY GALILEAN_LAYER_RANK_${folder})
    get_target_property(type ${target} TYPE)
    set(links "")
    set(includes "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(own_links ${target} LINK_LIBRARIES)
      get_target_property(own_includes ${target} INCLUDE_DIRECTORIES)
      list(APPEND links ${own_links})
      list(APPEND includes ${own_includes})
    endif()
    get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
    get_target_property(interface_includes ${target} INTERFACE_INCLUDE_DIRECTORIES)
    list(APPEND links ${interface_links})
    list(APPEND includes ${interface_includes})
    list(TRANSFORM links REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1")
    list(REMOVE_DUPLICATES links)
    foreach(link IN LISTS links)
      if(NOT TARGET "${link}")
        continue()
      endif()
      get_target_property(link_folder ${link} GALILEAN_LAYER)
      if(NOT link_folder)
        continue()
      endif()
      get_property(link_rank GLOBAL PROPERTY GALILEAN_LAYER_RANK_${link_folder})
      if(link_rank GREATER rank OR (link_rank EQUAL rank AND NOT link_folder STREQUAL folder))
        message(SEND_ERROR "${target} (src/${folder}) links ${link} (src/${link_folder}), which is not below it: "
                           "a library links only the layers below its own (GALILEAN_LAYERS in CMakeLists.txt)")
      endif()
    endforeach()
    foreach(include IN LISTS includes)
      string(FIND "${include}" "${PROJECT_SOURCE_DIR}/src" at)
      if(at EQUAL 0)
        message(SEND_ERROR "${target} (src/${folder}) names the include folder ${include}: a library of src/ "
                           "includes through its layer's roots only (GALILEAN_LAYERS in CMakeLists.txt)")
      endif()
    endforeach()
  endforeach()
endfunction()
