\ deux-libres.lp with a constraint added that cuts off its optimum: the
\ dual simplex method.
min x1 + x2
st
  c1: x1 - x2 <= 2
  c2: x1 + 2 x2 >= -4
  c3: -x1 + x2 <= 3
  c4: x1 >= -2
bounds
  x1 free
  x2 free
end
