# cmake -DASSETS=DIR -DOUT=DIR -P Content.cmake
# Splits the game's content into what the browser loads at the start and the groups it fetches
# when they are needed, by the content's own data:
#   song/TITLE       each chart whose "title" is TITLE, and its music BGM/TITLE.ogg (the field the
#                    play screen reads); the covers stay at the start, the song list shows them
#   comic/MONTH      comic/MONTH/, Voice/comic/MONTH/ and every language's TextImage/*/comic/MONTH/
#   captions/LANG    the caption pictures directly in TextImage/LANG/
#   home/music       the home music, data/audio.json's "homeBgmName"
# Kept at the start in every language: the loading picture's illustrations, which the first
# scene holds for the whole visit, and the title's start caption, which the title decodes ahead
# (data/scenes.json names both).
# Everything else (the title's, the tutorial's and home's pictures and sounds) is mirrored
# into OUT/first, the package loaded at the start. OUT/groups.cmake lists the groups' files
# (resource paths) for Publish.cmake; OUT/first.list changes only when the start package does.
cmake_minimum_required(VERSION 3.21)
file(GLOB_RECURSE everything RELATIVE ${ASSETS} ${ASSETS}/*)
list(REMOVE_ITEM everything contact-sheet.png)  # a picture of all pictures, for people

file(READ ${ASSETS}/data/scenes.json scenes)
set(kept)
string(JSON illustrations GET "${scenes}" launch fade illustrations)
string(JSON count LENGTH "${illustrations}")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON language MEMBER "${illustrations}" ${index})
  string(JSON picture GET "${illustrations}" ${language})
  list(APPEND kept ${picture}.png)
endforeach()
string(JSON caption GET "${scenes}" title start caption)
file(GLOB languages RELATIVE ${ASSETS} ${ASSETS}/TextImage/*)
foreach(language IN LISTS languages)
  list(APPEND kept ${language}/${caption}.png)
endforeach()

set(groups)
macro(add_to_group group file)
  if(NOT "${group}" IN_LIST groups)
    list(APPEND groups ${group})
    set(files_${group})
  endif()
  list(APPEND files_${group} ${file})
  list(REMOVE_ITEM everything ${file})
endmacro()

file(GLOB charts RELATIVE ${ASSETS} ${ASSETS}/Charts/*.json)
foreach(chart IN LISTS charts)
  file(READ ${ASSETS}/${chart} text)
  string(JSON title ERROR_VARIABLE no_title GET "${text}" title)
  if(no_title)
    message(FATAL_ERROR "${chart} names no music (\"title\")")
  endif()
  add_to_group(song/${title} ${chart})
  if(NOT BGM/${title}.ogg IN_LIST files_song/${title})
    if(NOT EXISTS ${ASSETS}/BGM/${title}.ogg)
      message(FATAL_ERROR "${chart}: no music BGM/${title}.ogg")
    endif()
    add_to_group(song/${title} BGM/${title}.ogg)
  endif()
endforeach()

file(READ ${ASSETS}/data/audio.json audio)
string(JSON count LENGTH "${audio}" homeBgmName)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON name GET "${audio}" homeBgmName ${index})
  add_to_group(home/music BGM/${name}.ogg)
endforeach()

foreach(file IN LISTS everything)
  if(file IN_LIST kept)
  elseif(file MATCHES "^(comic|Voice/comic|TextImage/[^/]+/comic)/([^/]+)/[^/]+$")
    add_to_group(comic/${CMAKE_MATCH_2} ${file})
  elseif(file MATCHES "^TextImage/([^/]+)/[^/]+$")
    add_to_group(captions/${CMAKE_MATCH_1} ${file})
  endif()
endforeach()

set(listing "set(CONTENT_GROUPS ${groups})\n")
foreach(group IN LISTS groups)
  string(APPEND listing "set(CONTENT_GROUP_${group} ${files_${group}})\n")
endforeach()
file(WRITE ${OUT}/groups.cmake.new "${listing}")
file(COPY_FILE ${OUT}/groups.cmake.new ${OUT}/groups.cmake ONLY_IF_DIFFERENT)

# The start package's mirror: copied where changed, files no longer in it removed.
set(first ${OUT}/first)
file(GLOB_RECURSE mirrored RELATIVE ${first} ${first}/*)
foreach(file IN LISTS mirrored)
  if(NOT file IN_LIST everything)
    file(REMOVE ${first}/${file})
  endif()
endforeach()
set(summary)
foreach(file IN LISTS everything)
  get_filename_component(folder ${first}/${file} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(COPY_FILE ${ASSETS}/${file} ${first}/${file} ONLY_IF_DIFFERENT)
  file(SHA256 ${ASSETS}/${file} hash)
  string(APPEND summary "${hash} ${file}\n")
endforeach()
file(WRITE ${OUT}/first.list.new "${summary}")
file(COPY_FILE ${OUT}/first.list.new ${OUT}/first.list ONLY_IF_DIFFERENT)
